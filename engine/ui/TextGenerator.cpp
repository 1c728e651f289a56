/*
 * Turns a UTF-8 string with optional style tags into positioned lines and, on request, glyph
 * quads. Parse resolves tags into a colour, size and style per character, Layout measures these
 * and breaks them into lines, and Populate runs both, aligns the lines and emits the mesh. The
 * steps share chars_, advances_ and lines_, where advances_ runs parallel to chars_ and lines hold
 * index ranges into both. Best fit repeats the first two steps at several sizes, so each of them
 * starts by resetting its own results.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/math/Color32.h"
#include "engine/ui/Font.h"
#include "engine/ui/VertexHelper.h"

namespace eng {
namespace {

// Decodes one UTF-8 sequence at i, moving i past it; bad bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  // The caller must pass i below s.size(), as the lead byte is read without a check.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
      // Skips the lead byte and the good continuation bytes, but not the offending one, which is
      // decoded afresh on the next call. An ASCII letter after a cut-off sequence therefore
      // survives.
      i += k;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  i += extra + 1;
  return cp;
}

// Newline is missing on purpose of layout, which handles it apart. A no-break space is not listed
// either, so it offers no place to break.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters between which a line may break without a space (CJK scripts).
bool IsCJK(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

struct NamedColor {
  const char* name;
  uint32_t rgb;
};
// Packed as 0xRRGGBB. Names must be lower case, because ParseColor lowers its input before
// comparing.
constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},   {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080},    {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff},     {"yellow", 0xffff00},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Removes one matching pair of quotes; a value with a quote on one side keeps it and then fails to
// parse.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

enum class TagKind { None, Color, ColorEnd, Size, SizeEnd, Bold, BoldEnd, Italic, ItalicEnd };

struct Tag {
  TagKind kind = TagKind::None;
  Color color;
  float size = 0;
  size_t length = 0;  // bytes, brackets included
};

// Expects at to point to '<'. The length is filled in for unknown tags too, so the caller has to
// go by kind. Names match exactly, so "<B>" is not a tag, and in "a < b <b>" the first '<' yields
// None because its body is " b <b".
Tag ReadTag(std::string_view text, size_t at) {
  Tag tag;
  const size_t close = text.find('>', at);
  if (close == std::string_view::npos) return tag;
  const std::string_view body = text.substr(at + 1, close - at - 1);
  tag.length = close - at + 1;
  if (body == "/color") tag.kind = TagKind::ColorEnd;
  else if (body == "/size") tag.kind = TagKind::SizeEnd;
  else if (body == "b") tag.kind = TagKind::Bold;
  else if (body == "/b") tag.kind = TagKind::BoldEnd;
  else if (body == "i") tag.kind = TagKind::Italic;
  else if (body == "/i") tag.kind = TagKind::ItalicEnd;
  else if (body.starts_with("color=")) {
    if (TextGenerator::ParseColor(Unquote(body.substr(6)), tag.color)) tag.kind = TagKind::Color;
  } else if (body.starts_with("size=")) {
    // Copied because strtof needs a terminated string, which a view into the text does not give.
    const std::string value(Unquote(body.substr(5)));
    char* end = nullptr;
    const float size = std::strtof(value.c_str(), &end);
    // The whole value must be a positive number: "12px" stops at 'p' and is refused, as are an
    // empty value and 0.
    if (end && *end == '\0' && !value.empty() && size > 0) {
      tag.kind = TagKind::Size;
      tag.size = size;
    }
  }
  return tag;
}

}  // namespace

// Accepts '#' with 3, 4, 6 or 8 hex digits, or a colour name in any case. On failure out keeps its
// old value.
bool TextGenerator::ParseColor(std::string_view v, Color& out) {
  if (!v.empty() && v.front() == '#') {
    const std::string_view hex = v.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return false;
    int digits[8] = {};
    for (size_t k = 0; k < hex.size(); ++k)
      if ((digits[k] = HexDigit(hex[k])) < 0) return false;
    uint8_t ch[4] = {0, 0, 0, 255};
    if (hex.size() <= 4) {
      // Multiplying by 17 doubles the digit, so f gives 255 and 8 gives 136: "#f80" becomes 255,
      // 136, 0 with the default alpha of 255.
      for (size_t k = 0; k < hex.size(); ++k) ch[k] = static_cast<uint8_t>(digits[k] * 17);
    } else {
      for (size_t k = 0; k < hex.size() / 2; ++k) ch[k] = static_cast<uint8_t>(digits[2 * k] * 16 + digits[2 * k + 1]);
    }
    out = Color32(ch[0], ch[1], ch[2], ch[3]);
    return true;
  }
  std::string lower(v);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& named : kNamedColors)
    if (lower == named.name) {
      out = Color32(static_cast<uint8_t>(named.rgb >> 16), static_cast<uint8_t>(named.rgb >> 8),
                    static_cast<uint8_t>(named.rgb), 255);
      return true;
    }
  return false;
}

// Runs Parse with default settings and encodes the remaining characters again as UTF-8. The size
// of 14 has no influence on the result. Carriage returns vanish, and bad bytes come out as U+FFFD.
std::string TextGenerator::StripTags(std::string_view text) {
  TextGenerator g;
  TextGenerationSettings s;
  g.Parse(text, s, 14);
  std::string out;
  for (const Char& c : g.chars_) {
    const char32_t cp = c.codepoint;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      // U+00E9, for example, becomes C3 A9: the top bits 3 go into the first byte and the low six
      // bits, 0x29, into the second.
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

void TextGenerator::Parse(std::string_view text, const TextGenerationSettings& s, float baseSize) {
  chars_.clear();
  // Stacks, so that a closing tag brings back the enclosing colour or size. A tag left open lasts
  // to the end of the text.
  std::vector<Color> colors;
  std::vector<float> sizes;
  // Counters let bold nest. A bold font style starts at 1, so a "</b>" in such text switches bold
  // off.
  int bold = (s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
  int italic = (s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic) ? 1 : 0;
  for (size_t i = 0; i < text.size();) {
    if (s.richText && text[i] == '<') {
      const Tag tag = ReadTag(text, i);
      bool consumed = true;
      switch (tag.kind) {
        case TagKind::Color: colors.push_back(tag.color); break;
        // A closing tag with nothing to close is not consumed and is drawn as plain text.
        case TagKind::ColorEnd: consumed = !colors.empty(); if (consumed) colors.pop_back(); break;
        case TagKind::Size: sizes.push_back(tag.size); break;
        case TagKind::SizeEnd: consumed = !sizes.empty(); if (consumed) sizes.pop_back(); break;
        case TagKind::Bold: ++bold; break;
        case TagKind::BoldEnd: consumed = bold > 0; if (consumed) --bold; break;
        case TagKind::Italic: ++italic; break;
        case TagKind::ItalicEnd: consumed = italic > 0; if (consumed) --italic; break;
        case TagKind::None: consumed = false; break;
      }
      if (consumed) {
        i += tag.length;
        continue;
      }
    }
    Char c;
    c.codepoint = DecodeUtf8(text, i);
    // Dropped so that "\r\n" makes one line break.
    if (c.codepoint == '\r') continue;
    if (colors.empty()) {
      c.color = s.color;
    } else {
      c.color = colors.back();
      // A tag replaces the colour but not the component's opacity: an opaque tag in text with
      // alpha 0.5 is drawn at 0.5.
      c.color.a *= s.color.a;
    }
    // Tag sizes are absolute, so the best-fit search changes untagged characters alone.
    c.size = sizes.empty() ? baseSize : sizes.back();
    c.bold = bold > 0;
    c.italic = italic > 0;
    chars_.push_back(c);
  }
}

float TextGenerator::AdvanceOf(int index, const TextGenerationSettings& s) const {
  const Char& c = chars_[index];
  // Newlines still get an entry, which keeps advances_ aligned with chars_.
  if (c.codepoint == '\n') return 0;
  float adv = s.font->Advance(c.codepoint, c.size);
  // Leaves room for the thicker bold glyph, one unit at size 20.
  if (c.bold) adv += c.size * 0.05f;
  if (index > 0 && chars_[index - 1].codepoint != '\n')
    adv += s.font->Kerning(chars_[index - 1].codepoint, c.codepoint, c.size);
  return adv;
}

void TextGenerator::Layout(const TextGenerationSettings& s, float wrapWidth) {
  const int n = static_cast<int>(chars_.size());
  advances_.resize(n);
  for (int i = 0; i < n; ++i) advances_[i] = AdvanceOf(i, s);
  lines_.clear();
  const bool wrap = wrapWidth > 0;
  // Records the half-open range from start to end. Trailing spaces stay in the range but not in
  // the width, so they do not shift centred or right-aligned text: advances 10, 10 and a space of
  // 5 give 20.
  auto emit = [&](int start, int end) {
    Line line;
    line.start = start;
    line.end = end;
    float size = 0;
    float w = 0, trailing = 0;
    for (int i = start; i < end; ++i) {
      size = std::max(size, chars_[i].size);
      w += advances_[i];
      trailing = IsSpace(chars_[i].codepoint) ? trailing + advances_[i] : 0;
    }
    // An empty line takes its height from the character at start, normally its own newline; after
    // the last character the font size from the settings is used.
    if (size <= 0) size = start < n ? chars_[std::min(start, n - 1)].size : static_cast<float>(s.fontSize);
    line.width = w - trailing;
    line.height = s.font->LineHeight(size) * s.lineSpacing;
    line.ascent = s.font->Ascent(size);
    lines_.push_back(line);
  };
  int lineStart = 0;
  int lastBreak = -1;
  float x = 0;
  for (int i = 0; i < n; ++i) {
    const char32_t c = chars_[i].codepoint;
    if (c == '\n') {
      emit(lineStart, i);
      lineStart = i + 1;
      x = 0;
      lastBreak = -1;
      continue;
    }
    const float adv = advances_[i];
    // A line may break before this character after a space or next to a CJK character.
    if (i > lineStart && (IsCJK(c) || IsCJK(chars_[i - 1].codepoint))) lastBreak = i;
    // Spaces never cause a wrap and may hang over the edge. Requiring i > lineStart leaves at
    // least one character on each wrapped line, even if it is wider than the limit.
    if (wrap && i > lineStart && !IsSpace(c) && x + adv > wrapWidth + 1e-3f) {
      // Without a break point inside the line, the word is split here. With a limit of 50 and
      // advances of 10, "aaa bbb" overflows at index 5 and breaks at 4, after the space.
      const int breakAt = lastBreak > lineStart ? lastBreak : i;
      emit(lineStart, breakAt);
      lineStart = breakAt;
      x = 0;
      // Characters between the break and i have moved to the new line, so their width is counted
      // again.
      for (int k = lineStart; k < i; ++k) x += advances_[k];
      lastBreak = -1;
    }
    if (IsSpace(c)) lastBreak = i + 1;
    x += adv;
  }
  // Runs for empty text as well, so there is at least one line, and a final newline adds an empty
  // one.
  emit(lineStart, n);

  width_ = 0;
  height_ = 0;
  for (const Line& l : lines_) {
    width_ = std::max(width_, l.width);
    height_ += l.height;
  }
}

bool TextGenerator::Fits(const TextGenerationSettings& s) const {
  if (height_ > s.extents.height() + 1e-3f) return false;
  // Width matters when lines cannot wrap; in wrap mode Layout has already dealt with it.
  if (s.horizontalOverflow == HorizontalWrapMode::Overflow && width_ > s.extents.width() + 1e-3f) return false;
  return true;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s, VertexHelper* mesh) {
  chars_.clear();
  lines_.clear();
  width_ = height_ = 0;
  visibleLines_ = 0;
  // The results were reset above, so a failure leaves no lines and zero size. The mesh is not
  // touched.
  if (!s.font || !s.font->valid()) return false;
  // Layout reads 0 as no wrapping, so a rectangle of zero width gets a tiny positive limit
  // instead.
  const float wrapWidth = s.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(s.extents.width(), 1e-3f) : 0;

  int size = s.fontSize;
  if (s.resizeTextForBestFit) {
    int lo = std::max(1, s.resizeTextMinSize), hi = std::max(lo, s.resizeTextMaxSize);
    // Starting at the minimum means that size is used even if nothing fits.
    int best = lo;
    // Binary search for the largest fitting size. Between 10 and 40, if 22 is the largest that
    // fits, it tries 25, 17, 21, 23 and 22.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      Parse(text, s, static_cast<float>(mid));
      Layout(s, wrapWidth);
      if (Fits(s)) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    size = best;
  }
  fontSizeUsed_ = size;
  // Needed after the search too, because the last size tried may not be the best one.
  Parse(text, s, static_cast<float>(size));
  Layout(s, wrapWidth);

  // Lines that do not fit are cut, unless the text may overflow vertically.
  float visibleHeight = 0;
  for (const Line& l : lines_) {
    // Whole lines are kept or cut: a height of 50 holds two lines of 20. The first that fails ends
    // the loop, even if a later one is smaller.
    if (s.verticalOverflow == VerticalWrapMode::Truncate && visibleHeight + l.height > s.extents.height() + 1e-3f) break;
    visibleHeight += l.height;
    ++visibleLines_;
  }
  const Rect& r = s.extents;
  // Relies on TextAnchor running in rows of three, top to bottom and left to right within a row: 4
  // gives 0.5 and 0.5, the centre.
  const int a = static_cast<int>(s.alignment);
  const float vAlign = (a / 3) * 0.5f;  // 0 top, 0.5 middle, 1 bottom
  const float hAlign = (a % 3) * 0.5f;
  float top = r.yMax() - (r.height() - visibleHeight) * vAlign;
  for (Line& l : lines_) {
    l.top = top;
    l.left = r.xMin() + (r.width() - l.width) * hAlign;
    top -= l.height;
  }
  if (!mesh) return true;

  Font* font = s.font;
  const float px = s.pixelScale > 0 ? s.pixelScale : 1.0f;
  // GetGlyph can rebuild the atlas midway, which makes the texture coordinates already emitted
  // wrong. The generation check detects this, and a second pass starts from a cleared mesh.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int generation = font->atlasGeneration();
    mesh->Clear();
    for (int li = 0; li < visibleLines_; ++li) {
      const Line& l = lines_[li];
      const float baseline = l.top - l.ascent;
      float pen = l.left;
      for (int i = l.start; i < l.end; ++i) {
        const Char& c = chars_[i];
        const float adv = advances_[i];
        // Spaces and control characters move the pen but request no glyph.
        if (IsSpace(c.codepoint) || c.codepoint < 32) {
          pen += adv;
          continue;
        }
        // Glyphs are requested at whole pixel sizes: size 15 at scale 1.5 is 22.5 and rounds to
        // 23, and k then shrinks the box by 22.5 / 23.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(c.size * px)));
        const Font::Glyph& g = font->GetGlyph(c.codepoint, pixelSize);
        if (g.valid && g.width > 0) {
          const float inv = 1.0f / px;
          // The glyph was rasterised at a rounded size; scale its box back to this size.
          const float k = c.size * px / pixelSize * inv;
          const float x0 = pen + g.left * k, y0 = baseline + g.bottom * k;
          const float x1 = x0 + g.width * k, y1 = y0 + g.height * k;
          const float atlasSize = static_cast<float>(font->atlasSize());
          const Vector2 uv0(g.atlasX / atlasSize, g.atlasY / atlasSize);
          const Vector2 uv1((g.atlasX + g.width) / atlasSize, (g.atlasY + g.height) / atlasSize);
          const Color32 color(c.color);
          const float shear = c.italic ? 0.2f : 0.0f;
          const int copies = c.bold ? 2 : 1;
          // Bold draws the glyph twice, the second copy shifted by one pixel, which is 1 / px in
          // layout units.
          for (int copy = 0; copy < copies; ++copy) {
            const float dx = copy * inv;
            // The slant is measured from the baseline: a point 10 above it moves 2 to the right,
            // and descenders move left.
            const float s0 = (y0 - baseline) * shear, s1 = (y1 - baseline) * shear;
            mesh->AddQuad(UIVertex{{x0 + dx + s0, y0, 0}, color, {uv0.x, uv0.y}},
                          UIVertex{{x0 + dx + s1, y1, 0}, color, {uv0.x, uv1.y}},
                          UIVertex{{x1 + dx + s1, y1, 0}, color, {uv1.x, uv1.y}},
                          UIVertex{{x1 + dx + s0, y0, 0}, color, {uv1.x, uv0.y}});
          }
        }
        pen += adv;
      }
    }
    if (font->atlasGeneration() == generation) break;  // else the atlas was rebuilt: emit again
  }
  return true;
}

}  // namespace eng
