#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

class Font;
class VertexHelper;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
  Font* font = nullptr;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  Color color = Color::white();
  Rect extents;            // the rectangle text is laid out in, local units
  float pixelScale = 1;    // screen pixels per local unit, for rasterising
};

// Lays out UTF-8 text: rich-text tags (<color=#rrggbb[aa]> or a colour name, <size=n>,
// <b>, <i>, and their closing tags; anything else is shown as written), line breaks,
// wrapping at spaces and between CJK characters (a word longer than the line breaks
// anywhere), alignment in the extents, and truncation of lines that do not fit.
class TextGenerator {
 public:
  struct Char {
    char32_t codepoint = 0;
    Color color;
    float size = 14;
    bool bold = false;
    bool italic = false;
  };
  struct Line {
    int start = 0;   // index into chars()
    int end = 0;
    float width = 0;  // without trailing spaces
    float height = 0;
    float ascent = 0;
    float top = 0;    // local y of the line's top
    float left = 0;   // local x of the line's start
  };

  // Lays out and, when `mesh` is given, emits one quad per visible glyph (uv into the
  // font's atlas). Answers false without a usable font.
  bool Populate(std::string_view text, const TextGenerationSettings& settings, VertexHelper* mesh = nullptr);

  const std::vector<Char>& chars() const { return chars_; }
  const std::vector<Line>& lines() const { return lines_; }
  int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
  // Size of the laid-out text (the widest line; all lines, truncated ones included).
  float width() const { return width_; }
  float height() const { return height_; }
  int visibleLineCount() const { return visibleLines_; }

  // The text without its rich-text tags.
  static std::string StripTags(std::string_view text);
  static bool ParseColor(std::string_view value, Color& out);

 private:
  void Parse(std::string_view text, const TextGenerationSettings& settings, float sizeScale);
  void Layout(const TextGenerationSettings& settings, float wrapWidth);
  float AdvanceOf(int index, const TextGenerationSettings& settings) const;
  bool Fits(const TextGenerationSettings& settings) const;

  std::vector<Char> chars_;
  std::vector<float> advances_;
  std::vector<Line> lines_;
  float width_ = 0;
  float height_ = 0;
  int visibleLines_ = 0;
  int fontSizeUsed_ = 0;
};

}  // namespace eng
