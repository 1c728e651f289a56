/*
 * Checks that the overlay redraws only what changed and still gives the same picture as a full
 * redraw. A page with overlapping, half transparent, textured and masked parts is drawn once, then
 * altered step by step. After each step the partial result is compared with one drawn after the
 * overlay was invalidated, and another draw without a change must cover no area at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

// A page over a screen without cameras: the overlay draws again only where its draws
// changed, and what it shows must be byte for byte what a full redraw shows.
class OverlayRedrawTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    Box("Back", {375, 667}, {750, 1334})->SetColor(Color(0.9f, 0.85f, 0.7f, 1));
    for (int i = 0; i < 6; ++i) {
      Image* row = Box("Row", {375, 200.0f + 150.0f * float(i)}, {640, 120});
      // The odd rows are partly transparent. A partial redraw must restore what lies beneath them
      // before blending, or their colour would build up over the old one.
      row->SetColor(Color(0.2f + 0.1f * float(i), 0.5f, 0.8f, i % 2 ? 0.6f : 1.0f));
      rows.push_back(row);
      Text* label = Rect(row->gameObject(), "Label", {250, 60}, {300, 60})->gameObject()->AddComponent<Text>();
      label->SetFontSize(30);
      label->SetText("玩具 " + std::to_string(i));
      labels.push_back(label);
    }
    auto texture = std::make_shared<Texture2D>(8, 8);
    std::vector<Color> pixels(64);
    // k runs through the 8 by 8 pixels row by row: k % 8 is the column and sets red, k / 8 is the
    // row and sets green, both from 0 to 1.
    for (int k = 0; k < 64; ++k) pixels[size_t(k)] = Color(float(k % 8) / 7, float(k / 8) / 7, 0.5f, 1);
    texture->SetPixels(pixels);
    texture->Apply();
    picture = texture;
    RawImage* raw = Rect(canvasObject, "Picture", {600, 1200}, {97, 61})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(texture.get());
    // The odd size puts the edges between pixels: 201 wide around x 200 reaches from 99.5 to
    // 300.5, so a redraw area that is rounded wrongly would show.
    panel = Box("Panel", {200, 1150}, {201, 151});
    panel->gameObject()->AddComponent<Mask>();
    // The child is 300 wide around x 50, from -100 to 200 in its panel, so the mask has to cut off
    // its left part.
    inMask = Box("InMask", {50, 40}, {300, 33}, panel->gameObject());
    inMask->SetColor(Color::red());
  }

  // The screen as drawn now, and the area the overlay drew for it.
  std::vector<uint8_t> Draw(int64_t* area = nullptr) {
    RenderSystem::RenderScreen();
    if (area) *area = RenderContext::Get().overlayCache.lastDrawnArea();
    std::vector<uint8_t> out;
    RenderSystem::CopyScreenTopDown(out);
    return out;
  }
  std::vector<uint8_t> DrawWhole() {
    // With the overlay invalidated, the next draw takes in the whole page and serves as the
    // reference.
    RenderSystem::InvalidateOverlay();
    return Draw();
  }

  std::vector<Image*> rows;
  std::vector<Text*> labels;
  Image* panel = nullptr;
  Image* inMask = nullptr;
  std::shared_ptr<Texture2D> picture;
};

TEST_F(OverlayRedrawTest, UnchangedFramesDrawNothingAndChangesMatchAFullRedraw) {
  const int64_t screen = 750 * 1334;
  int64_t area = 0;
  const std::vector<uint8_t> first = Draw(&area);
  // The first draw has nothing to build on and covers the full screen.
  EXPECT_EQ(area, screen);
  EXPECT_EQ(Draw(&area), first);
  EXPECT_EQ(area, 0);

  // The steps add up: each one works on the page as the earlier ones left it. The move uses
  // fractions of a pixel, and the last step alters only the texture's pixels, not the RawImage
  // that shows them.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"text", [&] { labels[2]->SetText("金币 +120"); }},
      {"colour", [&] { rows[4]->SetColor(Color(0.1f, 0.9f, 0.3f, 0.8f)); }},
      {"move", [&] { rows[1]->rectTransform()->SetAnchoredPosition({380.5f, 363.25f}); }},
      {"hide", [&] { rows[3]->gameObject()->SetActive(false); }},
      {"add", [&] { Box("New", {111, 777}, {37, 53})->SetColor(Color(0, 0, 0, 0.5f)); }},
      {"group alpha", [&] { rows[0]->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.3f); }},
      {"masked child", [&] { inMask->rectTransform()->SetAnchoredPosition({120, 70}); }},
      {"texture content", [&] {
         picture->SetPixel(3, 3, Color::black());
         picture->Apply();
       }},
  };
  for (const auto& [name, change] : changes) {
    change();
    // The partial draw has to come before DrawWhole, because the invalidation there would turn it
    // into a full one.
    const std::vector<uint8_t> partial = Draw(&area);
    EXPECT_GT(area, 0) << name;
    EXPECT_LT(area, screen) << name;
    EXPECT_TRUE(partial == DrawWhole()) << name << ": the partial redraw differs from a full one";
    EXPECT_EQ(Draw(&area), partial) << name;
    EXPECT_EQ(area, 0) << name;
  }
}

}  // namespace
}  // namespace eng
