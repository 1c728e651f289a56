/*
 * Feeds the component's settings to a TextGenerator, both to measure the string for layout and to
 * build its mesh. Changed moves version_ on, which makes the cached preferred sizes out of date
 * and requests new vertices. Measuring uses altered copies of the settings and passes no mesh, so
 * it leaves the drawn result alone.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER(Text) { Text::DescribeFields(b); }

void Text::DescribeFields(TypeBuilder<Text>& b) {
  b.Field("text", &Text::text_)
      .Field("font", &Text::font_)
      .Field("fontSize", &Text::fontSize_)
      .Field("fontStyle", &Text::fontStyle_)
      .Field("lineSpacing", &Text::lineSpacing_)
      .Field("supportRichText", &Text::supportRichText_)
      .Field("alignment", &Text::alignment_)
      .Field("horizontalOverflow", &Text::horizontalOverflow_)
      .Field("verticalOverflow", &Text::verticalOverflow_)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit_)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize_)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize_);
}

Font* Text::font() const {
  if (Font* f = font_.get()) return f;
  return Font::Default();
}

void Text::Changed() {
  ++version_;
  SetVerticesDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
  TextGenerationSettings s;
  s.font = font();
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.lineSpacing = lineSpacing_;
  s.richText = supportRichText_;
  s.alignment = alignment_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.resizeTextForBestFit = resizeTextForBestFit_;
  s.resizeTextMinSize = resizeTextMinSize_;
  s.resizeTextMaxSize = resizeTextMaxSize_;
  s.color = color_;
  // An object without a RectTransform is treated as if its pivot were in the middle.
  const Vector2 pivot = RectTransform::Of(gameObject()) ? rectTransform()->pivot() : Vector2(0.5f, 0.5f);
  // Puts the origin at the pivot: a 100 by 40 box with pivot (0.5, 0.5) starts at (-50, -20).
  s.extents = Rect(-Vector2::Scale(extents, pivot), extents);
  return s;
}

float Text::preferredWidth() const {
  if (preferredWidthVersion_ != version_) {
    TextGenerationSettings s = GetGenerationSettings(Vector2::zero());
    // The extents are zero here, so wrapping would break after nearly every character and best fit
    // would shrink to its minimum. Both are switched off to get the natural width at fontSize_.
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.resizeTextForBestFit = false;
    TextGenerator generator;
    generator.Populate(text_, s);
    preferredWidth_ = generator.width();
    preferredWidthVersion_ = version_;
  }
  return preferredWidth_;
}

float Text::preferredHeight() const {
  const float width = rectTransform()->rect().width();
  // The height depends on where lines wrap, so a resized rectangle needs a new measurement even if
  // the text is the same.
  if (preferredHeightVersion_ != version_ || preferredHeightWidth_ != width) {
    TextGenerationSettings s = GetGenerationSettings(Vector2(width, 0));
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.resizeTextForBestFit = false;
    TextGenerator generator;
    generator.Populate(text_, s);
    preferredHeight_ = generator.height();
    preferredHeightVersion_ = version_;
    preferredHeightWidth_ = width;
  }
  return preferredHeight_;
}

const Texture* Text::mainTexture() const {
  Font* f = font();
  return f ? f->atlas() : nullptr;
}

bool Text::MeshStale() const {
  Font* f = font();
  return f && f->atlasGeneration() != meshAtlasGeneration_;
}

void Text::OnPopulateMesh(VertexHelper& vh, float pixelScale) const {
  const Rect r = rectTransform()->rect();
  TextGenerationSettings s = GetGenerationSettings(r.size());
  s.pixelScale = pixelScale;
  TextGenerator generator;
  generator.Populate(text_, s, &vh);
  // Read after Populate, because fetching glyphs there can rebuild the atlas; an earlier reading
  // would make MeshStale report a fresh mesh as stale.
  if (Font* f = font()) meshAtlasGeneration_ = f->atlasGeneration();
}

}  // namespace eng
