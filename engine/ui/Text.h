/*
 * Holds a string with its style and remembers its measured size. Setters store a value and call
 * Changed, which raises version_ and marks the vertices dirty; the const measuring methods compare
 * their saved version with it and measure again when it differs. The mesh also depends on the font
 * atlas generation, since a rebuilt atlas can make old texture coordinates wrong while the text
 * stays the same.
 */
#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace eng {

// Text drawn in its rectangle with a TrueType font (the default font when none is set).
// Its preferred width is the unwrapped text's width; its preferred height is the height
// of the text wrapped at the rectangle's current width.
class Text : public Graphic, public ILayoutElement {
  ENG_TYPE(Text, Graphic)

 public:
  const std::string& text() const { return text_; }
  // Compares first, so assigning the same string again costs no rebuild. The other setters
  // invalidate even when the value is unchanged.
  virtual void SetText(std::string text);
  Font* font() const;
  void SetFont(Ref<Font> font) { font_ = std::move(font); Changed(); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; Changed(); }
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s) { fontStyle_ = s; Changed(); }
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s) { lineSpacing_ = s; Changed(); }
  bool supportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool v) { supportRichText_ = v; Changed(); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; Changed(); }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; Changed(); }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; Changed(); }
  bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
  void SetResizeTextForBestFit(bool v) { resizeTextForBestFit_ = v; Changed(); }
  int resizeTextMinSize() const { return resizeTextMinSize_; }
  void SetResizeTextMinSize(int v) { resizeTextMinSize_ = v; Changed(); }
  int resizeTextMaxSize() const { return resizeTextMaxSize_; }
  void SetResizeTextMaxSize(int v) { resizeTextMaxSize_ = v; Changed(); }

  // The settings the text is generated with for a rectangle of this size.
  TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }

  const Texture* mainTexture() const override;

  static void DescribeFields(TypeBuilder<Text>& b);

 protected:
  void OnPopulateMesh(VertexHelper& vh, float pixelScale) const override;
  bool MeshStale() const override;

 private:
  void Changed();

  std::string text_;
  Ref<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1;
  bool supportRichText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit_ = false;
  // Bounds of the size search in TextGenerator::Populate, without effect while
  // resizeTextForBestFit_ is off.
  int resizeTextMinSize_ = 10;
  int resizeTextMaxSize_ = 40;

  // A new setter that alters how the text is measured must raise this through Changed, or the
  // cached sizes below stay old.
  int version_ = 0;
  // Starts at -1, which differs from the initial version_ of 0, so the first query measures. The
  // caches are mutable because const methods fill them.
  mutable int preferredWidthVersion_ = -1;
  mutable float preferredWidth_ = 0;
  mutable int preferredHeightVersion_ = -1;
  // The width at which preferredHeight_ was measured, the second half of that cache's key.
  mutable float preferredHeightWidth_ = 0;
  mutable float preferredHeight_ = 0;
  // The atlas generation seen when the mesh was last built; MeshStale compares the font's current
  // one with it.
  mutable int meshAtlasGeneration_ = -1;
};

}  // namespace eng
