// The rich text label's outline and shadow, the gradient effect over a graphic, and the
// list's pointer-down listener.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/ClickEventListener.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UIGradient.h"
#include "engine/ui/UIShadow.h"
#include "engine/ui/VertexHelper.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

// Effects are judged in two ways: by the vertex count of the label's mesh and by the colours of
// pixels on the rendered screen.
class LabelEffectsTest : public UIFixture {
 protected:
  // Renders anew on each call, so a change made just before is already in the sample. Screen y
  // grows upwards: 667 + 95 is above the centre.
  Color At(int x, int y) {
    RenderSystem::RenderScreen();
    return RenderSystem::screenImage().GetPixel(x, y);
  }
  // The rect is 400 by 120 around (375, 667), exactly the area that Count scans; moving or
  // resizing one means changing the other.
  RichText* Label(const std::string& text) {
    RectTransform* rect = Rect(canvasObject, "label", {375, 667}, {400, 120});
    auto* label = rect->gameObject()->AddComponent<RichText>();
    label->SetText(text);
    label->SetFontSize(80);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    return label;
  }
  // Pixels in the label's box whose colour is near c.
  int Count(const Color& c) {
    RenderSystem::RenderScreen();
    const PixelBuffer& screen = RenderSystem::screenImage();
    int n = 0;
    for (int y = 667 - 60; y < 667 + 60; ++y)
      for (int x = 375 - 200; x < 375 + 200; ++x) {
        const Color p = screen.GetPixel(x, y);
        // The three comparisons yield 0 or 1, which is added to the count. Edge pixels blended
        // with another colour by more than 0.1 in a channel are left out, so the tests compare
        // with rough lower bounds.
        n += std::fabs(p.r - c.r) < 0.1f && std::fabs(p.g - c.g) < 0.1f && std::fabs(p.b - c.b) < 0.1f;
      }
    return n;
  }
};

TEST_F(LabelEffectsTest, AnOutlineRingsTheGlyphsAndAShadowFallsBesideThem) {
  RichText* label = Label("<b>Hi</b> 你好");
  // The bare label's vertex count is the unit for the later checks: an outline gives 8 + 1 = 9
  // times as many, a shadow alone 1 + 1 = 2 times.
  const int plainGlyphs = label->GetMesh(1).currentVertCount();
  ASSERT_GT(plainGlyphs, 0);
  EXPECT_EQ(Count(Color::red()), 0);

  label->SetOutline(Color::red(), 3);
  EXPECT_EQ(label->GetMesh(1).currentVertCount(), plainGlyphs * 9) << "eight copies around, the glyphs on top";
  const int outlined = Count(Color::red());
  EXPECT_GT(outlined, 200);
  EXPECT_GT(Count(Color::white()), 200) << "the glyphs keep their own colour over the outline";

  // Width 0 takes the outline away again. Otherwise its copies would be part of the count that is
  // checked for the shadow.
  label->SetOutline(Color::red(), 0);
  label->SetShadow(Color::blue(), {4, -4});
  EXPECT_EQ(label->GetMesh(1).currentVertCount(), plainGlyphs * 2);
  EXPECT_EQ(Count(Color::red()), 0);
  EXPECT_GT(Count(Color::blue()), 50);
}

TEST_F(LabelEffectsTest, AGradientTintsTheGraphicFromTopToBottomAndGoesAwayWhenDisabled) {
  Image* image = Box("patch", {375, 667}, {200, 200});
  auto* gradient = image->gameObject()->AddComponent<UIGradient>();
  gradient->SetColors(Color::red(), Color::blue());
  // The patch reaches 100 from its centre, so both samples lie 5 inside an edge. With an even
  // blend that is 5/200 of the way, about 0.975 of the near colour and 0.025 of the far one,
  // within the bounds of 0.9 and 0.1.
  const Color top = At(375, 667 + 95), bottom = At(375, 667 - 95);
  EXPECT_GT(top.r, 0.9f);
  EXPECT_LT(top.b, 0.1f);
  EXPECT_GT(bottom.b, 0.9f);
  EXPECT_LT(bottom.r, 0.1f);
  gradient->SetDirection(UIGradient::Direction::Horizontal);
  EXPECT_GT(At(375 - 95, 667).r, 0.9f);
  EXPECT_GT(At(375 + 95, 667).b, 0.9f);
  gradient->SetEnabled(false);
  const Color plain = At(375, 667 + 95);
  EXPECT_GT(plain.r + plain.g + plain.b, 2.9f) << "the white image again";
}

TEST_F(LabelEffectsTest, AnImagesShadowFallsBelowItAndHidesWithIt) {
  Image* image = Box("button", {375, 667}, {200, 100});
  image->SetColor(Color::white());
  auto* shadow = image->gameObject()->AddComponent<UIShadow>();
  shadow->SetEffectColor(Color(0, 0, 1, 1));
  shadow->SetEffectDistance({0, -20});
  // The image covers y 617 to 717 and its shadow, 20 lower, 597 to 697. The strip left uncovered
  // is 597 to 617, and 607 is its middle.
  EXPECT_GT(At(375, 667 - 60).b, 0.9f) << "the strip the shadow shows below the image";
  EXPECT_LT(At(375, 667 - 60).r, 0.1f);
  const Color face = At(375, 667);
  EXPECT_GT(face.r + face.g + face.b, 2.9f) << "the image is drawn over its shadow";
  image->gameObject()->SetActive(false);
  const Color gone = At(375, 667 - 60);
  // Blue minus red is compared because a neutral background of whatever brightness gives about
  // zero, while the shadow gives nearly 1.
  EXPECT_LT(gone.b - gone.r, 0.1f) << "hidden with its image";
}

TEST_F(LabelEffectsTest, ThePointerDownListenerRunsOnPressUnlessDisabled) {
  Image* entry = Box("entry", {375, 667}, {120, 120});
  auto* listener = entry->gameObject()->AddComponent<ClickEventListener>();
  int downs = 0, clicks = 0;
  GameObject* seen = nullptr;
  listener->SetPointerDownHandler([&](GameObject* go) {
    ++downs;
    seen = go;
  });
  listener->SetClickEventHandler([&](GameObject*) { ++clicks; });
  // Press and release go into separate frames, unlike a single tap, so the counters can be read
  // while the pointer is still down.
  Move(375, 667);
  Down();
  Frame();
  EXPECT_EQ(downs, 1) << "on the press, before the release";
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(seen, entry->gameObject());
  Up();
  Frame();
  EXPECT_EQ(clicks, 1);
  listener->SetEnabled(false);
  // A full tap with the listener disabled must leave both counters at 1, so neither the press nor
  // the click gets through.
  Tap(375, 667);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng
