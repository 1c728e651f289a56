/*
 * Renders whole screens and checks the pixels that come out, from plain images through group
 * alpha, masks and textures to text. At() draws the screen anew and returns one pixel, so a change
 * made between two calls shows in the second. Canvas units are pixels on the overlay canvas, which
 * lets the tests probe right beside an edge. The two text tests render once and count yellow
 * pixels over an area instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UITestUtil.h"

namespace eng {
namespace {

using uitest::UIFixture;

class UIRenderTest : public UIFixture {
 protected:
  Color At(int x, int y) {
    RenderSystem::RenderScreen();
    return RenderSystem::screenImage().GetPixel(x, y);
  }
  // Alpha is not compared. 0.02 allows about five steps of an 8-bit channel.
  static bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
  }
};

TEST_F(UIRenderTest, ImagesCoverTheirRectanglesInDrawingOrder) {
  Image* back = Box("Back", {375, 667}, {300, 200});
  back->SetColor(Color::red());
  Image* front = Box("Front", {375 + 100, 667}, {100, 100});
  front->SetColor(Color::blue());
  // Read from a spot that no image reaches, so the test does not need to know the clear colour.
  const Color background = At(10, 10);
  EXPECT_TRUE(Near(At(300, 667), Color::red()));
  EXPECT_TRUE(Near(At(475, 667), Color::blue()));
  // The back image spans x 225 to 525 and y 567 to 767, so x 224 and y 768 are just outside and x
  // 226 is just inside.
  EXPECT_TRUE(Near(At(375 - 151, 667), background));  // just left of the back image
  EXPECT_TRUE(Near(At(375 - 149, 667), Color::red()));
  EXPECT_TRUE(Near(At(300, 667 + 101), background));

  // A canvas of higher order draws above, whatever the hierarchy says.
  GameObject* top = GameObject::Create("Top");
  top->AddComponent<Canvas>()->SetSortingOrder(5);
  Box("Green", {300, 667}, {20, 20}, top)->SetColor(Color::green());
  EXPECT_TRUE(Near(At(300, 667), Color::green()));
}

TEST_F(UIRenderTest, GroupAlphaTintAndMasksShapeThePixels) {
  // A black ground over the whole screen makes the blend below predictable: white at alpha 0.5
  // gives 0.5 in each channel.
  Image* base = Box("Base", {375, 667}, {750, 1334});
  base->SetColor(Color::black());
  GameObject* panel = Box("Panel", {375, 667}, {200, 200})->gameObject();
  panel->GetComponent<Image>()->SetColor(Color::white());
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  EXPECT_TRUE(Near(At(375, 667), Color(0.5f, 0.5f, 0.5f)));

  panel->GetComponent<CanvasGroup>()->SetAlpha(1);
  panel->AddComponent<Mask>();
  Image* child = Box("Child", {100, 100}, {400, 50}, panel);  // wider than the panel
  child->SetColor(Color::red());
  // The child spans x 175 to 575 and the panel 275 to 475, so 465 lies in both and 525 in the
  // child alone.
  EXPECT_TRUE(Near(At(375 + 90, 667), Color::red()));
  EXPECT_TRUE(Near(At(375 + 150, 667), Color::black()));  // clipped away
  panel->GetComponent<Mask>()->SetShowMaskGraphic(false);
  // y 727 is inside the panel but above the child, which ends at 692, so a visible mask graphic
  // would turn this pixel white.
  EXPECT_TRUE(Near(At(375, 667 + 60), Color::black()));  // the mask's own graphic is hidden
  EXPECT_TRUE(Near(At(375, 667), Color::red()));
}

TEST_F(UIRenderTest, SpritesAndTexturesAreSampled) {
  auto texture = std::make_shared<Texture2D>(4, 4);
  std::vector<Color> pixels(16, Color::green());
  pixels[0] = Color::red();  // bottom-left texel
  texture->SetPixels(pixels);
  // One texel covers 100 x 100 pixels of the image below, and point sampling keeps the red one
  // from blending into its green neighbours.
  texture->SetFilterMode(FilterMode::Point);
  texture->Apply();
  auto sprite = Sprite::Create(texture.get(), ::eng::Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100);
  Image* image = Box("Sprite", {375, 667}, {400, 400});
  // The image takes a plain pointer, so the sprite and its texture are kept alive by the locals
  // here while the screen is drawn.
  image->SetSprite(sprite.get());
  EXPECT_TRUE(Near(At(375 - 150, 667 - 150), Color::red()));
  EXPECT_TRUE(Near(At(375 + 150, 667 + 150), Color::green()));

  RawImage* raw = Rect(canvasObject, "Raw", {100, 100}, {80, 80})->gameObject()->AddComponent<RawImage>();
  raw->SetTexture(texture.get());
  raw->SetUVRect(::eng::Rect(0, 0, 0.25f, 0.25f));  // the red texel only
  EXPECT_TRUE(Near(At(100, 100), Color::red()));
}

TEST_F(UIRenderTest, TextDrawsGlyphPixelsInsideItsRectangle) {
  RectTransform* rt = Rect(canvasObject, "Label", {375, 667}, {300, 80});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(60);
  text->SetColor(Color::yellow());
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetText("网");
  RenderSystem::RenderScreen();
  const PixelBuffer& screen = RenderSystem::screenImage();
  int inside = 0, outside = 0;
  // The scan reaches past the label, which spans x 225 to 525 and y 627 to 707, so ink that spills
  // out of it is counted too.
  for (int y = 600; y < 734; ++y)
    for (int x = 200; x < 550; ++x) {
      const Color c = screen.GetPixel(x, y);
      const bool yellow = c.r > 0.8f && c.g > 0.8f && c.b < 0.2f;
      const bool inGlyphBox = x >= 375 - 35 && x < 375 + 35 && y >= 667 - 40 && y < 667 + 40;
      if (yellow) (inGlyphBox ? inside : outside)++;
    }
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
}


// A panel in the world, scaled to a hundredth of a unit per canvas unit and seen from where
// one canvas unit covers about a pixel: its text is drawn at the size it shows on the
// screen, not rasterised a hundred times smaller and lost.
TEST_F(UIRenderTest, WorldSpaceTextIsDrawnAtTheSizeItShowsOnTheScreen) {
  GameObject* eye = GameObject::Create("Camera");
  // Half the view height over tan(30 degrees): 13.34 / 1.1547 is about 11.55 units. From there the
  // screen's 1334 pixels show 13.34 units, which is 1334 canvas units at a scale of 0.01.
  const float distance = 1334 * 0.01f / (2 * std::tan(30 * Mathf::Deg2Rad));  // 60 degrees of view
  eye->transform()->SetPosition({0, 0, -distance});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color::black());
  GameObject* panel = GameObject::Create("Panel");
  auto* world = panel->AddComponent<Canvas>();
  world->SetRenderMode(RenderMode::WorldSpace);
  world->SetWorldCamera(camera);
  RectTransform* panelRect = RectTransform::Ensure(panel);
  panelRect->SetSizeDelta({400, 200});
  panel->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  // (200, 100) from the panel's bottom-left is its centre, which puts the glyph at the screen's
  // centre, (375, 667).
  RectTransform* rt = Rect(panel, "Label", {200, 100}, {300, 80});
  auto* text = rt->gameObject()->AddComponent<Text>();
  text->SetFontSize(60);
  text->SetColor(Color::yellow());
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetText("网");
  Canvas::ForceUpdateCanvases();
  RenderSystem::RenderScreen();
  const PixelBuffer& screen = RenderSystem::screenImage();
  int inked = 0;
  for (int y = 667 - 60; y < 667 + 60; ++y)
    for (int x = 375 - 60; x < 375 + 60; ++x) {
      // The comparison adds 1 or 0. Soft glyph edges blended with the black background fall below
      // the limits and are not counted.
      const Color c = screen.GetPixel(x, y);
      inked += c.r > 0.8f && c.g > 0.8f && c.b < 0.2f;
    }
  EXPECT_GT(inked, 300) << "the glyph at about 60 pixels, as on an overlay";
}
}  // namespace
}  // namespace eng
