/*
 * Runs painting from end to end: mouse events fed to the engine reach a HitScreen, which drives
 * the PaintSphere on the same object, which colours the PaintableTexture under the pointer. The
 * tests then read single texels or a ChannelCounter. A stroke takes a fixed order of MoveTo,
 * Press, Frame, Release and Frame. A few tests skip the pointer and call the sphere painter or
 * PaintFill directly, or look only at how a texture is made and given up.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pkg/texpaint/ChannelCounter.h"
#include "pkg/texpaint/HitScreen.h"
#include "pkg/texpaint/PaintFill.h"
#include "pkg/texpaint/PaintSphere.h"
#include "tests/pkg/texpaint/PaintFixture.h"

namespace pkg::texpaint {
namespace {

using eng::Color;
using eng::Vector3;
using testing::PaintFixture;

// Painter() also sets `screen`, so a test must call it before adding listeners there.
class PaintingTest : public PaintFixture {
 protected:
  // A hit screen with a sphere painter of opaque red on the same object.
  PaintSphere* Painter(float radius = 0.1f, PaintSpace space = PaintSpace::World) {
    eng::GameObject* go = eng::GameObject::Create("HitScreen");
    screen = go->AddComponent<HitScreen>();
    PaintSphere* painter = go->AddComponent<PaintSphere>();
    painter->SetColor({1, 0, 0, 1});
    painter->SetRadius(radius);
    painter->SetSpace(space);
    return painter;
  }
  // The texel of a world point of the quad on a size × size texture.
  static bool RedAt(PaintableTexture* t, float x, float y, int size = 64) {
    // World -1..1 maps to 0..size: x = 0.5 on 64 texels gives column 48. x and y must stay below
    // 1, since 1 itself would give column 64, one past the last.
    const int tx = int((x + 1) * 0.5f * float(size)), ty = int((y + 1) * 0.5f * float(size));
    // Only a fully painted texel matches. One that took the colour in part, as at a soft rim,
    // counts as not red.
    return Texel(t, tx, ty) == 0xFF0000FFu;
  }
  HitScreen* screen = nullptr;
};

TEST_F(PaintingTest, APressPaintsWhereTheFingerTouchesAndTheShareIsReadBack) {
  eng::GameObject* quad = Quad();
  auto* texture = quad->GetComponent<PaintableTexture>();
  auto* counter = quad->AddComponent<ChannelCounter>();
  // The start colour is set before the first frame, so the texture begins white and green can
  // serve as the measure of what is still unpainted.
  texture->SetStartColor({1, 1, 1, 1});
  Painter(0.2f);
  Frame();
  EXPECT_EQ(counter->CountG(), 64 * 64) << "white everywhere at the start";

  MoveTo({0.5f, 0.5f, 0});
  Press();
  Frame();
  EXPECT_TRUE(RedAt(texture, 0.5f, 0.5f));
  // The ball is centred on (0.5, 0.5) with radius 0.2, so this point is 0.15 away and the next one
  // 0.25.
  EXPECT_TRUE(RedAt(texture, 0.5f, 0.65f)) << "inside the ball";
  EXPECT_FALSE(RedAt(texture, 0.5f, 0.75f)) << "outside the ball";
  EXPECT_FALSE(RedAt(texture, -0.5f, -0.5f));
  // Green falls where red was laid: a disc of radius 0.2 world units, 6.4 texels.
  const float painted = 1.0f - counter->RatioG();
  // The disc is about 129 of 4096 texels, a share of 0.031. The margin of 0.01 allows about 41
  // texels for the stepped rim.
  EXPECT_NEAR(painted, 3.14159f * 6.4f * 6.4f / (64 * 64), 0.01f);
  EXPECT_EQ(counter->Total(), 64 * 64);

  // The painted texture is what the quad's material shows.
  auto* renderer = quad->GetComponent<eng::MeshRenderer>();
  EXPECT_EQ(renderer->materials()[0]->mainTexture(), texture->Current());
  Release();
  Frame();
}

TEST_F(PaintingTest, ADragLeavesAnUnbrokenLineAndHoldingStillAddsNothing) {
  eng::GameObject* quad = Quad();
  auto* texture = quad->GetComponent<PaintableTexture>();
  auto* counter = quad->AddComponent<ChannelCounter>();
  // At a threshold of 1 a texel counts only while its green is full. Any red laid over the white,
  // however faint, lowers the count, so the comparison below would notice it.
  counter->SetThreshold(1.0f);
  Painter(0.05f);
  MoveTo({-0.8f, 0, 0});
  Press();
  Frame();
  MoveTo({0.8f, 0, 0});  // one long move in a single frame
  Frame();
  // A texel is 2 / 64 ≈ 0.031 world units wide, so steps of 0.02 visit each column along the line
  // and cannot jump over a gap.
  for (float x = -0.8f; x <= 0.8f; x += 0.02f) EXPECT_TRUE(RedAt(texture, x, 0)) << "gap at x " << x;
  const int painted = counter->CountG();
  Frame();
  Frame();
  EXPECT_EQ(counter->CountG(), painted) << "a still finger with spacing paints no more";
  Release();
  Frame();
  // Moving on with the button up must leave no paint, neither here nor as a continuation of the
  // old stroke.
  MoveTo({0, 0.8f, 0});
  Frame();
  EXPECT_FALSE(RedAt(texture, 0, 0.8f)) << "after the release";
}

TEST_F(PaintingTest, AFingerListenerCanPinTheFingerBeforeItPaints) {
  eng::GameObject* quad = Quad();
  auto* texture = quad->GetComponent<PaintableTexture>();
  Painter(0.1f);
  const eng::Vector2 pinned = ScreenOf({-0.5f, 0.5f, 0});
  // The earlier positions are overwritten as well as the current one. Otherwise the first stroke
  // could start from where the mouse really was and run to the pin.
  screen->onFingerDown.AddListener([&](Finger& f) {
    f.ScreenPosition = pinned;
    f.PreviousPositions.fill(pinned);
  });
  screen->onFingerUpdate.AddListener([&](Finger& f) { f.ScreenPosition = pinned; });
  int begins = 0, updates = 0;
  screen->onPaintBegin.AddListener([&] { ++begins; });
  screen->onPaintUpdate.AddListener([&] { ++updates; });
  MoveTo({0.5f, -0.5f, 0});
  Press();
  Frame();
  MoveTo({0.4f, -0.4f, 0});
  Frame();
  EXPECT_TRUE(RedAt(texture, -0.5f, 0.5f));
  EXPECT_FALSE(RedAt(texture, 0.5f, -0.5f));
  // The centre lies on the straight line from the press at (0.5, -0.5) to the pin at (-0.5, 0.5),
  // so a stroke between them would have coloured it.
  EXPECT_FALSE(RedAt(texture, 0.0f, 0.0f)) << "no stroke from the mouse to the pin";
  // The press frame raises the begin event and the frame with the move raises one update.
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(updates, 1);
}

TEST_F(PaintingTest, AnInactivePainterPaintsOnlyOnceItsObjectIsOn) {
  eng::GameObject* quad = Quad();
  auto* texture = quad->GetComponent<PaintableTexture>();
  PaintSphere* painter = Painter(0.1f);
  painter->gameObject()->SetActive(false);
  MoveTo({0, 0, 0});
  Press();
  Frame();
  // The press made while the painter was off is released first, so what follows is a new press and
  // not the rest of the old one. The mouse has not moved in between.
  Release();
  Frame();
  EXPECT_FALSE(RedAt(texture, 0, 0));
  painter->gameObject()->SetActive(true);
  Press();
  Frame();
  EXPECT_TRUE(RedAt(texture, 0, 0));
}

TEST_F(PaintingTest, APressThatBeginsOnTheInterfacePaintsNothingUntilReleased) {
  engine.platform().screen().SetResolution(750, 1334, true);
  eng::GameObject* canvasObject = eng::GameObject::Create("Canvas");
  canvasObject->AddComponent<eng::Canvas>();
  canvasObject->AddComponent<eng::GraphicRaycaster>();
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  eng::GameObject* button = eng::GameObject::Create("button");
  button->transform()->SetParent(canvasObject->transform(), false);
  eng::RectTransform* rect = eng::RectTransform::Ensure(button);
  // Anchors at opposite corners with no extra size stretch the button over the whole canvas, so it
  // lies over the point that is pressed.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  button->AddComponent<eng::Image>();
  // The layout is brought up to date now, so the button already has its full size when the press
  // arrives.
  eng::Canvas::ForceUpdateCanvases();

  eng::GameObject* quad = Quad();
  auto* texture = quad->GetComponent<PaintableTexture>();
  Painter(0.1f);
  MoveTo({0, 0, 0});
  Press();
  Frame();
  button->SetActive(false);  // the drag goes on over the toy once the button is gone
  MoveTo({0.3f, 0, 0});
  Frame();
  // Neither the start nor the later part of the drag may paint: where the press began decides for
  // the whole drag, even with the button gone.
  EXPECT_FALSE(RedAt(texture, 0, 0));
  EXPECT_FALSE(RedAt(texture, 0.3f, 0));
  Release();
  Frame();
  Press();
  Frame();
  EXPECT_TRUE(RedAt(texture, 0.3f, 0)) << "a new press paints";
}

TEST_F(PaintingTest, ASkinnedMeshIsPaintedInItsPose) {
  mesh = testing::QuadMesh();
  // At weight 100 the shape moves all four corners by -1 in z, from the plane z = 0 to z = -1.
  mesh->AddBlendShapeFrame("up", 100, std::vector<Vector3>(4, Vector3(0, 0, -1)));  // towards the camera
  eng::GameObject* go = eng::GameObject::Create("tape");
  auto* skinned = go->AddComponent<eng::SkinnedMeshRenderer>();
  skinned->SetSharedMesh(mesh.get());
  materials.push_back(std::make_shared<eng::Material>(eng::Shader::Find("Unlit/Texture")));
  skinned->SetSharedMaterial(materials.back().get());
  auto* texture = go->AddComponent<PaintableTexture>();
  texture->SetSize(64, 64);
  PaintSphere* painter = Painter(0.2f);
  // The hit is given straight to the painter, so only the mesh's position decides. The ball of
  // radius 0.2 at z = -1 cannot reach the rest pose at z = 0.
  painter->HandleHitPoint({0.5f, 0.5f, -1});
  EXPECT_FALSE(RedAt(texture, 0.5f, 0.5f)) << "the rest pose lies a unit behind the ball";
  skinned->SetBlendShapeWeight(0, 100);
  Frame();
  painter->HandleHitPoint({0.5f, 0.5f, -1});
  // The same hit now lands in the plane of the posed quad. Painting by the shared mesh's stored
  // vertices would miss again.
  EXPECT_TRUE(RedAt(texture, 0.5f, 0.5f));
}

TEST_F(PaintingTest, GroupsAndPartsDecideWhichTextureAHitPaints) {
  // Sub-mesh 0 is the upper-left triangle (slot 0, group 0), sub-mesh 1 the lower-right
  // (slot 1, group 1).
  eng::GameObject* quad = Quad(64, true);
  PaintableTexture* upper = quad->GetComponent<Paintable>()->FindTexture(0);
  PaintableTexture* lower = quad->GetComponent<Paintable>()->FindTexture(1);
  ASSERT_TRUE(upper && lower);
  struct Case {
    PaintSpace space;
    int group;
    Vector3 at;
    bool upperPainted, lowerPainted;
  };
  // The triangles meet on the line y = x. The point (-0.05, 0) is about 0.035 from it, so a ball
  // of 0.1 reaches over, while (-0.5, 0.5) is about 0.71 away and cannot.
  const Case cases[] = {
      {PaintSpace::Texture, 0, {-0.5f, 0.5f, 0}, true, false},
      {PaintSpace::Texture, 1, {-0.5f, 0.5f, 0}, false, false},  // the hit part is not of that group
      {PaintSpace::Texture, 1, {0.5f, -0.5f, 0}, false, true},
      {PaintSpace::World, 1, {-0.5f, 0.5f, 0}, false, false},  // the ball misses the lower triangle
      {PaintSpace::World, 1, {-0.05f, 0.0f, 0}, false, true},  // on the upper part, reaching the lower one
  };
  PaintSphere* painter = Painter(0.1f);
  for (const Case& c : cases) {
    // Both textures are wiped for each case, so red left by an earlier one cannot pass for a hit.
    upper->Clear(Color::clear());
    lower->Clear(Color::clear());
    painter->SetSpace(c.space);
    painter->SetGroup(c.group);
    MoveTo(c.at);
    Press();
    Frame();
    Release();
    Frame();
    // Texture space paints at the texture coordinate, world space where the ball reaches.
    const Vector3 probe = c.space == PaintSpace::World ? Vector3(0.02f, -0.02f, 0) : c.at;
    // The world probe (0.02, -0.02) lies just below the diagonal and about 0.073 from the last
    // case's hit, inside the ball of 0.1.
    EXPECT_EQ(RedAt(upper, c.at.x, c.at.y), c.upperPainted) << "group " << c.group << " at " << c.at;
    EXPECT_EQ(RedAt(lower, probe.x, probe.y), c.lowerPainted) << "group " << c.group << " at " << c.at;
  }
}

TEST_F(PaintingTest, TextureSpaceRadiusIsInTextureUnits) {
  eng::GameObject* quad = Quad(64);
  quad->transform()->SetLocalScale({0.5f, 0.5f, 1});  // texture space ignores the object's size
  auto* texture = quad->GetComponent<PaintableTexture>();
  Painter(0.25f, PaintSpace::Texture);
  MoveTo({0, 0, 0});
  Press();
  Frame();
  // A radius of 0.25 is 16 texels of 64. The centre of column 47 is 15.5 texels from the middle
  // and is painted, while that of column 49 is 17.5 away and is not.
  EXPECT_EQ(Texel(texture, 32 + 15, 32), 0xFF0000FFu);
  EXPECT_EQ(Texel(texture, 32 + 17, 32), 0xFFFFFFFFu) << "still the white it started with";
}

TEST_F(PaintingTest, FillPaintsTheTexturesOfItsGroupAndCountersFollow) {
  eng::GameObject* quad = Quad(16, true);
  PaintableTexture* upper = quad->GetComponent<Paintable>()->FindTexture(0);
  PaintableTexture* lower = quad->GetComponent<Paintable>()->FindTexture(1);
  upper->Clear(Color::clear());
  lower->Clear(Color::clear());
  auto* counter = quad->AddComponent<ChannelCounter>();
  counter->SetTexture(lower);
  EXPECT_FLOAT_EQ(counter->RatioA(), 0.0f);

  auto* fill = eng::GameObject::Create("fill")->AddComponent<PaintFill>();
  fill->SetColor({0, 1, 0, 1});
  fill->SetGroup(1);
  // The result is the number of textures filled: of the quad's two, only the lower one is in group
  // 1.
  EXPECT_EQ(fill->Fill(quad, 1.0f), 1);
  EXPECT_FLOAT_EQ(counter->RatioA(), 1.0f);
  EXPECT_EQ(Texel(lower, 3, 3), 0xFF00FF00u);
  EXPECT_EQ(Texel(upper, 3, 3), 0u);

  // Half pressure over the fill: laid over at half strength.
  fill->SetColor({0, 0, 1, 1});
  // Given a texture instead of an object, Fill paints just that one. Half strength blue over green
  // leaves both near 128, or 0x80, and alpha stays full.
  fill->Fill(lower, 0.5f);
  EXPECT_EQ(Texel(lower, 3, 3), 0xFF808000u);
  lower->Clear(Color::clear());
  // The counter has to follow a clear as well as a fill.
  EXPECT_FLOAT_EQ(counter->RatioA(), 0.0f);
}

TEST_F(PaintingTest, TheTextureStartsFromTheMaterialsPictureAndGivesItBack) {
  // Size 0 leaves the dimensions to the picture, which is why they are expected to be 8 × 4 below.
  eng::GameObject* quad = Quad(0);
  auto picture = std::make_shared<eng::Texture2D>(8, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, x < 4 ? Color(0, 0, 1, 1) : Color(0, 1, 0, 1));
  picture->Apply();
  // The picture is put on the material before the texture is first asked for, so that the
  // paintable copy can start from it.
  materials[0]->SetMainTexture(picture.get());
  auto* texture = quad->GetComponent<PaintableTexture>();
  eng::RenderTexture* rt = texture->Current();
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->width(), 8) << "the picture's size";
  EXPECT_EQ(rt->height(), 4);
  // Blue from the picture's left half and green from its right show that the pixels were copied
  // along with the size.
  EXPECT_EQ(Texel(texture, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(Texel(texture, 7, 3), 0xFF00FF00u);
  EXPECT_EQ(eng::RenderTexture::active(), nullptr) << "making it moved no render target";

  // The component shows its painting through a material of its own, so other users of the shared
  // one keep seeing the plain picture.
  eng::Material* own = texture->material();
  EXPECT_EQ(own->mainTexture(), rt);
  EXPECT_EQ(materials[0]->mainTexture(), picture.get()) << "the shared material is left alone";

  // The Ref does not keep the render texture alive. It turns false once the texture is destroyed,
  // which the last check relies on.
  eng::Ref<eng::RenderTexture> kept(rt);
  // Only the component is destroyed, not the quad. Its material is still read afterwards and must
  // show the picture again rather than a texture that is gone.
  eng::Object::DestroyImmediate(texture);
  EXPECT_EQ(own->mainTexture(), picture.get());
  EXPECT_FALSE(kept) << "the painted texture went with the component";
}

}  // namespace
}  // namespace pkg::texpaint
