/*
 * Checks text layout on a bare TextGenerator, then through the Text component, and ends with the
 * meshes of filled images. Settings() builds the layout input, Populate() lays a string out, and
 * the tests read the resulting characters and lines, which Lines() turns back into strings. The
 * wrapping tests take their widths from the default font's own advances, so they do not rest on
 * exact glyph sizes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Texture2D.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

class TextTest : public UIFixture {
 protected:
  TextGenerationSettings Settings(float width, float height, int size = 20) {
    TextGenerationSettings s;
    s.font = Font::Default();
    s.fontSize = size;
    s.extents = ::eng::Rect(0, 0, width, height);
    return s;
  }
  // The text of each laid-out line.
  static std::vector<std::u32string> Lines(const TextGenerator& g) {
    std::vector<std::u32string> out;
    for (const auto& l : g.lines()) {
      std::u32string s;
      for (int i = l.start; i < l.end; ++i) s.push_back(g.chars()[i].codepoint);
      out.push_back(s);
    }
    return out;
  }
};

TEST_F(TextTest, TheDefaultFontHasChineseGlyphs) {
  Font* font = Font::Default();
  ASSERT_NE(font, nullptr);
  EXPECT_TRUE(font->HasCharacter(U'胜'));
  EXPECT_TRUE(font->HasCharacter(U'A'));
  // CJK glyphs are about one em wide; line height covers ascent and descent.
  EXPECT_NEAR(font->Advance(U'网', 30), 30, 3);
  EXPECT_GE(font->LineHeight(30), font->Ascent(30) - font->Descent(30));
  const Font::Glyph& g = font->GetGlyph(U'网', 30);
  EXPECT_TRUE(g.valid);
  EXPECT_GT(g.width, 15);
  EXPECT_GT(g.height, 15);
}

TEST_F(TextTest, WrapsAtSpacesBetweenCJKAndInsideOverlongWords) {
  TextGenerator g;
  const float a = Font::Default()->Advance(U'网', 20);
  // Five Chinese characters in the room of two and a half: two per line.
  ASSERT_TRUE(g.Populate("网络迷路了", Settings(a * 2.5f, 1000)));
  // A third character would need 3a where 2.5a is free. The extra parentheses keep the commas in
  // the braces from splitting the macro's arguments.
  EXPECT_EQ(Lines(g), (std::vector<std::u32string>{U"网络", U"迷路", U"了"}));

  const float wordWidth = Font::Default()->Advance(U'w', 20) * 5;
  // Room for seven and a half letters: the second word moves down whole, and the space stays at
  // the end of the first line.
  ASSERT_TRUE(g.Populate("wwwww wwwww", Settings(wordWidth * 1.5f, 1000)));
  EXPECT_EQ(Lines(g), (std::vector<std::u32string>{U"wwwww ", U"wwwww"}));

  // A word longer than the line breaks where it must; explicit breaks always break.
  ASSERT_TRUE(g.Populate("wwwwwwwwww", Settings(wordWidth, 1000)));
  // Two lines means that five letters in a width of exactly five count as fitting; at four per
  // line there would be three.
  EXPECT_EQ(g.lines().size(), 2u);
  ASSERT_TRUE(g.Populate("a\nb", Settings(1000, 1000)));
  EXPECT_EQ(Lines(g), (std::vector<std::u32string>{U"a", U"b"}));
}

TEST_F(TextTest, RichTextTagsColourSizeAndStayVisibleWhenUnknown) {
  TextGenerator g;
  ASSERT_TRUE(g.Populate("<color=red><size=30>你赢了</size></color>!", Settings(1000, 1000)));
  // Tags take no place in chars(). Once both are closed, the exclamation mark is back to the white
  // and the size 20 of the settings.
  ASSERT_EQ(g.chars().size(), 4u);
  EXPECT_EQ(g.chars()[0].color, Color::red());
  EXPECT_FLOAT_EQ(g.chars()[0].size, 30);
  EXPECT_EQ(g.chars()[3].color, Color::white());
  EXPECT_FLOAT_EQ(g.chars()[3].size, 20);

  // Six digits leave the colour opaque, and eight set the alpha as well.
  ASSERT_TRUE(g.Populate("<color=#4eff00>a</color><color=#fcff0080>b</color><q>", Settings(1000, 1000)));
  EXPECT_EQ(Color32(g.chars()[0].color), Color32(0x4e, 0xff, 0x00, 0xff));
  EXPECT_EQ(Color32(g.chars()[1].color), Color32(0xfc, 0xff, 0x00, 0x80));
  EXPECT_EQ(g.chars().size(), 5u);  // "<q>" is shown as written

  // The last closing tag has no opening one left, so it stays in the text.
  EXPECT_EQ(TextGenerator::StripTags("<color=#ffffff>a</color>b</color>"), "ab</color>");
  TextGenerationSettings plain = Settings(1000, 1000);
  plain.richText = false;
  ASSERT_TRUE(g.Populate("<b>x</b>", plain));
  EXPECT_EQ(g.chars().size(), 8u);
}

TEST_F(TextTest, AlignmentTruncationAndBestFit) {
  TextGenerator g;
  TextGenerationSettings s = Settings(300, 100);
  s.alignment = TextAnchor::MiddleCenter;
  ASSERT_TRUE(g.Populate("ab", s));
  const auto& line = g.lines()[0];
  // The box starts at (0, 0), so its middle is (150, 50). y grows upwards, which is why half the
  // line height is taken off the top.
  EXPECT_NEAR(line.left + line.width * 0.5f, 150, 0.01f);
  EXPECT_NEAR(line.top - line.height * 0.5f, 50, 0.01f);

  s.alignment = TextAnchor::UpperLeft;
  const float lineHeight = Font::Default()->LineHeight(20);
  s.extents = ::eng::Rect(0, 0, 300, lineHeight * 2.5f);
  ASSERT_TRUE(g.Populate("1\n2\n3\n4", s));
  EXPECT_EQ(g.visibleLineCount(), 2);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  ASSERT_TRUE(g.Populate("1\n2\n3\n4", s));
  EXPECT_EQ(g.visibleLineCount(), 4);

  s.resizeTextForBestFit = true;
  s.resizeTextMinSize = 5;
  s.resizeTextMaxSize = 60;
  s.verticalOverflow = VerticalWrapMode::Truncate;
  ASSERT_TRUE(g.Populate("1\n2\n3\n4", s));
  // Four lines in the height of 2.5 lines at size 20 need a size near 20 * 2.5 / 4 = 12.5,
  // although up to 60 is allowed.
  EXPECT_LT(g.fontSizeUsedForBestFit(), 20);
  EXPECT_LE(g.height(), s.extents.height());
}

TEST_F(TextTest, TextComponentPreferredSizesAndGlyphMesh) {
  RectTransform* rt = Rect(canvasObject, "Label", {375, 667}, {60, 50});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("网络 网络 网络");
  const float a = Font::Default()->Advance(U'网', 20);
  const float space = Font::Default()->Advance(U' ', 20);
  // The preferred width ignores the 60-unit box and measures one unbroken line.
  EXPECT_NEAR(text->preferredWidth(), 6 * a + 2 * space, 0.5f);
  // Wrapped at 60 units: three lines of two characters (and a trailing space).
  EXPECT_NEAR(text->preferredHeight(), 3 * Font::Default()->LineHeight(20), 0.01f);
  const VertexHelper& mesh = text->GetMesh(1);
  // Two lines of two glyphs at four vertices each; the spaces add none.
  EXPECT_EQ(mesh.currentVertCount(), 4 * 4);  // the third line is cut off by the height
  EXPECT_EQ(text->mainTexture(), static_cast<const Texture*>(text->font()->atlas()));
}

TEST_F(TextTest, FilledImagesCoverTheirShareOfTheRectangle) {
  Image* image = Box("Fill", {375, 667}, {200, 100});
  image->SetType(Image::Type::Filled);
  auto area = [&] {
    const VertexHelper& vh = image->GetMesh(1);
    float sum = 0;
    // Written as i + 2 because size() - 2 would wrap round on an empty, unsigned count.
    for (size_t i = 0; i + 2 < vh.indices().size(); i += 3) {
      const Vector3 a = vh.vertices()[vh.indices()[i]].position;
      const Vector3 b = vh.vertices()[vh.indices()[i + 1]].position;
      const Vector3 c = vh.vertices()[vh.indices()[i + 2]].position;
      // Half the cross product is the triangle's area, and fabs makes the winding irrelevant.
      // Overlapping triangles would count twice and show up as too large a share.
      sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
  };
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    float share;
  };
  // The Radial90 row pins down how the sweep is measured. A true 45 degree cut from a corner of
  // this 200 x 100 box would split it 5000 to 15000, so a share of one half needs a cut along the
  // diagonal.
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.3f, 0.3f}, {Image::FillMethod::Vertical, 1, 0.6f, 0.6f},
      {Image::FillMethod::Radial360, 0, 0.25f, 0.25f}, {Image::FillMethod::Radial360, 2, 1.0f, 1.0f},
      {Image::FillMethod::Radial180, 0, 0.5f, 0.5f},  {Image::FillMethod::Radial90, 0, 0.5f, 0.5f},
      {Image::FillMethod::Radial360, 1, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    EXPECT_NEAR(area() / 20000.0f, c.share, 1e-3f) << static_cast<int>(c.method) << " " << c.amount;
  }
  // A horizontal fill from the right keeps its right edge.
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(1);
  image->SetFillAmount(0.5f);
  const VertexHelper& vh = image->GetMesh(1);
  // Starts far to the right, so an empty mesh fails the check. The box spans -100 to 100 around
  // its pivot; its right half starts at 0, while a fill from the left would give -100.
  float minX = 1e9f;
  for (const auto& v : vh.vertices()) minX = std::min(minX, v.position.x);
  EXPECT_FLOAT_EQ(minX, 0);
}

}  // namespace
}  // namespace eng
