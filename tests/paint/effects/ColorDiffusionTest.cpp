/*
 * Runs the spreading paint strokes on small CPU-readable textures and reads the texels back. A
 * stroke is handed to Paint, drawn by the following frames of the engine, and moved from lines()
 * to caches() when it ends, from where a later stroke takes its record again. Fill, Inverse and
 * Blend act at once, without a frame. Positions and radii are in texture units with the origin at
 * the centre, so a 64-texel texture spans -0.5 to 0.5 and one texel is 1/64.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "paint/effects/ColorDiffusion.h"
#include "paint/effects/ColorDiffusionShader.h"

namespace Kel {
namespace {

using eng::Color;
using eng::Vector2;

// Twenty of these steps make one second, the duration most strokes here are given.
constexpr double kFrame = 0.05;

class ColorDiffusionTest : public ::testing::Test {
 protected:
  // The scene has to be loaded before the effect's object is created. The white ground lets Red()
  // tell painted texels from untouched ones, since white has full green.
  ColorDiffusionTest() {
    engine.scenes().RegisterScene("draw", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("draw");
    paint->colorBuffer().Fill(Color::white());
    diffusion = eng::GameObject::Create("ColorDiffusion")->AddComponent<ColorDiffusion>();
    diffusion->SetPaintMaterial(material.get());
    diffusion->SetPaintTexture(paint.get());
  }
  void Frame() { engine.RunFrame(kFrame); }
  // The texel at centred texture coordinates p (the space strokes are given in).
  Color At(const Vector2& p, eng::RenderTexture* rt = nullptr) const {
    // Without a texture argument the fixture's own paint texture is read.
    rt = rt ? rt : paint.get();
    // For 64 texels, 0 gives (0 + 0.5) × 64 = 32 and -0.5 gives 0. A coordinate of 0.5 would give
    // 64, one past the last texel, so callers stay below it.
    const int x = int((p.x + 0.5f) * float(rt->width())), y = int((p.y + 0.5f) * float(rt->height()));
    return rt->colorBuffer().GetPixel(x, y);
  }
  bool Red(const Vector2& p) const {
    const Color c = At(p);
    return c.r > 0.99f && c.g < 0.01f;
  }
  // How far red reaches right of a point, in centred units (scanned along the row).
  float RedReach(const Vector2& from) const {
    // Steps one texel at a time and stops at the first texel that is not red. The result is 0 both
    // when the start is not red and when it alone is red, and it cannot go past the right edge:
    // from the centre the most is 31/64.
    float reach = 0;
    for (float d = 0; from.x + d < 0.5f; d += 1.0f / 64) {
      if (!Red({from.x + d, from.y})) break;
      reach = d;
    }
    return reach;
  }

  // Declared before the textures and the material, so the engine is built before them and
  // destroyed after them.
  eng::Engine engine;
  std::shared_ptr<eng::Material> material = std::make_shared<eng::Material>(ColorDiffusionShader::Get());
  std::shared_ptr<eng::RenderTexture> paint = std::make_shared<eng::RenderTexture>(64, 64, 0);
  ColorDiffusion* diffusion = nullptr;
};

TEST_F(ColorDiffusionTest, ASpotGrowsEveryFrameForItsDurationAndIsThenRetired) {
  // As the drawing control starts one: one point, radius 0 to 2 over a second, hard.
  diffusion->Paint({1, 0, 0, 1}, {0, 0}, {0, 0}, 0, 2, 1, 1, false);
  // Below any possible reach, so that the first frame's comparison can pass even with a reach of
  // 0.
  float last = -1;
  for (int frame = 1; frame <= 4; ++frame) {
    Frame();
    const float reach = RedReach({0.0f, 0.0f});
    EXPECT_GT(reach, last) << "frame " << frame;
    // Radius 2 × elapsed, elapsed counted from the frame it was started in.
    EXPECT_NEAR(reach, 2.0f * float(kFrame) * float(frame), 2.5f / 64) << "frame " << frame;
    // Frame 4 expects 2 × 0.05 × 4 = 0.4. The loop ends there because at frame 5 the radius is 0.5
    // and the spot meets the edge, beyond which the reach can no longer be measured.
    last = reach;
  }
  // Nineteen frames are 0.95 seconds, just short of the end.
  for (int frame = 5; frame <= 19; ++frame) Frame();
  EXPECT_EQ(diffusion->lines().size(), 1u) << "drawn for the whole second";
  Frame();
  Frame();  // past the second: drawn at its end radius and retired
  EXPECT_TRUE(diffusion->lines().empty());
  EXPECT_EQ(diffusion->caches().size(), 1u);
  // This corner is about 0.69 from the centre, well inside a radius of 2.
  EXPECT_TRUE(Red({-0.49f, -0.49f})) << "radius 2 covers the whole texture";
  // The retired record is reused by the next stroke.
  diffusion->Paint({0, 0, 1, 1}, {0, 0}, {0, 0}, 0, 0.1f, 1, 1, false);
  EXPECT_TRUE(diffusion->caches().empty());
}

TEST_F(ColorDiffusionTest, AStrokeWithoutDurationIsDrawnOnceAtItsEndRadius) {
  diffusion->Paint({1, 0, 0, 1}, {0, 0}, {0, 0}, 0, 0.2f, 0, 1, false);
  Frame();
  EXPECT_TRUE(diffusion->lines().empty());
  EXPECT_NEAR(RedReach({0, 0}), 0.2f, 2.0f / 64);
  // Wiping the texture makes a second drawing visible, which would otherwise only repeat the same
  // texels.
  paint->colorBuffer().Fill(Color::white());
  Frame();
  EXPECT_FALSE(Red({0, 0})) << "not drawn again";
}

TEST_F(ColorDiffusionTest, TheStrokeOverTheLimitStopsTheOldestWhereItIs) {
  diffusion->Paint({1, 0, 0, 1}, {-0.3f, 0}, {-0.3f, 0}, 0, 0.4f, 1, 1, false);
  for (int i = 0; i < 10; ++i) Frame();  // half a second: radius 0.2
  // Together with the red stroke these make exactly 20, so nothing is dropped yet. They stay small
  // and far from the row y = 0 that the red reach is measured on.
  for (int i = 0; i < 19; ++i) diffusion->Paint({0, 0, 1, 1}, {0.4f, 0.4f}, {0.4f, 0.4f}, 0, 0.05f, 1, 1, false);
  EXPECT_EQ(diffusion->lines().size(), 20u);
  EXPECT_EQ(diffusion->lines().front().fromPoint, Vector2(-0.3f, 0));
  diffusion->Paint({0, 0, 1, 1}, {0.4f, 0.4f}, {0.4f, 0.4f}, 0, 0.05f, 1, 1, false);  // the 21st
  EXPECT_EQ(diffusion->lines().size(), 20u);
  EXPECT_EQ(diffusion->lines().front().fromPoint, Vector2(0.4f, 0.4f));
  EXPECT_TRUE(diffusion->caches().empty()) << "the dropped record was taken for the new stroke";
  // Six more frames would have taken the red stroke to 0.4 × 0.8 = 0.32 had it gone on.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_NEAR(RedReach({-0.3f, 0}), 0.2f, 2.5f / 64) << "the dropped stroke grew no further";
  EXPECT_EQ(diffusion->lines().size(), 20u) << "the others are still growing";
}

TEST_F(ColorDiffusionTest, StrokesLookTheSameOnEightBitAndFloatTextures) {
  // The 8-bit path copies and fills runs where it can; the colour path works texel by texel.
  struct Case {
    Vector2 from, to;
    float radius, hardness;
    bool gradient;
    Color color;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, 0.3f, 1, false, {1, 0, 0, 1}},
      {{-0.3f, -0.2f}, {0.25f, 0.3f}, 0.12f, 1, false, {0, 0, 1, 1}},
      {{-0.4f, 0.1f}, {0.4f, 0.1f}, 0.2f, 0.5f, false, {0, 1, 0, 0.7f}},
      {{0.1f, -0.4f}, {0.1f, 0.4f}, 0.15f, 1, true, {1, 0, 1, 1}},
      {{0.1f, -0.3f}, {0.1f, 0.3f}, 0.1f, 1, false, {1, 1, 0, 1}},
      {{-0.3f, 0.2f}, {0.3f, 0.2f}, 0.1f, 1, false, {0, 1, 1, 1}},
      {{0.3f, 0.3f}, {-0.2f, -0.1f}, 0.08f, 1, false, {0, 0, 0, 1}},
  };
  auto floats = std::make_shared<eng::RenderTexture>(64, 64, 0, eng::RenderTextureFormat::ARGBFloat);
  auto* other = eng::GameObject::Create("float")->AddComponent<ColorDiffusion>();
  // A material of its own, so that the two effects do not share any stroke settings.
  auto otherMaterial = std::make_shared<eng::Material>(ColorDiffusionShader::Get());
  other->SetPaintMaterial(otherMaterial.get());
  other->SetPaintTexture(floats.get());
  for (const Case& c : cases) {
    // The 0.9 and 0.7 fall on 229.5 and 178.5 in 8 bits, so the two textures already differ by
    // half a step before the stroke. The limit of 1.5 steps below leaves room for this and for
    // rounding in the blend.
    paint->colorBuffer().Fill(Color(0.9f, 0.8f, 0.7f, 1));
    floats->colorBuffer().Fill(Color(0.9f, 0.8f, 0.7f, 1));
    // Equal start and end radii with no duration draw the whole stroke in the one frame that
    // follows.
    diffusion->Paint(c.color, c.from, c.to, c.radius, c.radius, 0, c.hardness, c.gradient);
    other->Paint(c.color, c.from, c.to, c.radius, c.radius, 0, c.hardness, c.gradient);
    Frame();
    int differing = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const Color a = paint->colorBuffer().GetPixel(x, y), b = floats->colorBuffer().GetPixel(x, y);
        const float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b), std::fabs(a.a - b.a)});
        differing += d > 1.5f / 255;
      }
    EXPECT_EQ(differing, 0) << "stroke from " << c.from << " to " << c.to;
  }
}

TEST_F(ColorDiffusionTest, AStrokeKeepsGrowingOnThePartItWasStartedOn) {
  diffusion->Paint({1, 0, 0, 1}, {-0.25f, 0}, {-0.25f, 0}, 0, 2, 1, 1, false);
  Frame();
  auto part2 = std::make_shared<eng::RenderTexture>(64, 64, 0);
  part2->colorBuffer().Fill(Color::white());
  // Only strokes started from here on belong to the second part; the red one stays with the first.
  diffusion->SetPaintTexture(part2.get());
  diffusion->Paint({0, 0, 1, 1}, {0.25f, 0}, {0.25f, 0}, 0, 0.1f, 1, 1, false);
  for (int i = 0; i < 4; ++i) Frame();
  // One frame before the switch and four after it make 0.25 seconds, and 2 × 0.25 = 0.5.
  EXPECT_NEAR(RedReach({-0.25f, 0}), 0.5f, 2.5f / 64) << "the first spot went on growing on its own part";
  // This point is 0.45 from the red centre, so it is inside the red radius of 0.5.
  EXPECT_EQ(At({0.2f, 0}), Color(1, 0, 0, 1)) << "over the place of the second spot on the other part";
  const Color second = At({0.25f, 0}, part2.get());
  EXPECT_EQ(second, Color(0, 0, 1, 1));
  EXPECT_EQ(At({-0.25f, 0}, part2.get()), Color::white()) << "nothing of the first spot on the second part";

  // A part that goes away ends the strokes on it.
  eng::Object::DestroyImmediate(paint.get());
  Frame();
  EXPECT_EQ(diffusion->lines().size(), 1u);
}

TEST_F(ColorDiffusionTest, ALimitOfZeroKeepsOnlyTheNewestStroke) {
  diffusion->SetMaxLineCount(0);
  diffusion->Paint({1, 0, 0, 1}, {0, 0}, {0, 0}, 0, 0.1f, 1, 1, false);  // nothing to drop yet
  EXPECT_EQ(diffusion->lines().size(), 1u);
  diffusion->Paint({1, 0, 0, 1}, {0.2f, 0}, {0.2f, 0}, 0, 0.1f, 1, 1, false);
  EXPECT_EQ(diffusion->lines().size(), 1u);
  EXPECT_EQ(diffusion->lines().front().fromPoint, Vector2(0.2f, 0));
  // A negative limit must not keep a new stroke out either.
  diffusion->SetMaxLineCount(-3);
  diffusion->Clear();
  diffusion->Paint({1, 0, 0, 1}, {0, 0}, {0, 0}, 0, 0.1f, 1, 1, false);
  EXPECT_EQ(diffusion->lines().size(), 1u);
}

TEST_F(ColorDiffusionTest, TheWorkingCopyFollowsTheSizeOfThePaintTexture) {
  eng::RenderTexture* copy = diffusion->colorRT();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->width(), 64);
  auto same = std::make_shared<eng::RenderTexture>(64, 64, 0);
  diffusion->SetPaintTexture(same.get());
  EXPECT_EQ(diffusion->colorRT(), copy) << "kept for a texture of the same size";
  // Width and height differ, so a copy made with the two swapped would be noticed.
  auto other = std::make_shared<eng::RenderTexture>(32, 16, 0);
  diffusion->SetPaintTexture(other.get());
  ASSERT_NE(diffusion->colorRT(), nullptr);
  EXPECT_EQ(diffusion->colorRT()->width(), 32);
  EXPECT_EQ(diffusion->colorRT()->height(), 16);
  EXPECT_EQ(diffusion->colorRT()->format(), eng::RenderTextureFormat::ARGB32);
  EXPECT_EQ(diffusion->colorRT()->wrapMode(), eng::TextureWrapMode::Clamp);
}

TEST_F(ColorDiffusionTest, WholeTexturePassesKeepToTheirMaskAndNeverReadTheirTarget) {
  // White on the left half and black on the right. Point filtering keeps the border between them
  // sharp.
  auto mask = std::make_shared<eng::Texture2D>(2, 1);
  mask->SetPixel(0, 0, Color::white());
  mask->SetPixel(1, 0, Color::black());
  mask->SetFilterMode(eng::FilterMode::Point);
  mask->Apply();
  material->SetTexture("_MaskTex", mask.get());
  // Fill paints where the mask is white and Inverse where it is black, so after both calls each
  // half shows its own colour.
  diffusion->Fill({1, 0, 0, 1});
  EXPECT_TRUE(Red({-0.3f, 0}));
  EXPECT_EQ(At({0.3f, 0}), Color::white());
  diffusion->Inverse({0, 0, 1, 1});
  EXPECT_TRUE(Red({-0.3f, 0}));
  EXPECT_EQ(At({0.3f, 0}), Color(0, 0, 1, 1));

  // Blend with the paint texture itself does nothing; with another texture it lays it over.
  material->SetTexture("_MaskTex", nullptr);
  diffusion->Blend(paint.get());
  EXPECT_TRUE(Red({-0.3f, 0}));
  auto green = std::make_shared<eng::RenderTexture>(4, 4, 0);
  green->colorBuffer().Fill(Color(0, 1, 0, 0.5f));
  diffusion->Blend(green.get());
  // Green with alpha 0.5 over pure red leaves half of each.
  EXPECT_NEAR(At({-0.3f, 0}).r, 0.5f, 0.01f);
  EXPECT_NEAR(At({-0.3f, 0}).g, 0.5f, 0.01f);

  // A mask that is the paint texture itself is taken away before a pass reads it.
  material->SetTexture("_BlendTex", nullptr);
  material->SetTexture("_MaskTex", paint.get());
  // True while the named texture is the paint texture; Fill then removes it from the material, and
  // the same question gives false.
  EXPECT_TRUE(diffusion->CheckSampleTexture("_MaskTex", false, nullptr));
  diffusion->Fill({0, 0, 0, 1});
  EXPECT_EQ(material->GetTexture("_MaskTex"), nullptr);
  EXPECT_FALSE(diffusion->CheckSampleTexture("_MaskTex", false, nullptr));
  EXPECT_EQ(At({0.3f, 0}), Color(0, 0, 0, 1));
}

TEST_F(ColorDiffusionTest, GoingAwayReturnsTheWorkingCopyAndLeavesThePaintTexture) {
  diffusion->Paint({1, 0, 0, 1}, {0, 0}, {0, 0}, 0, 0.2f, 1, 1, false);
  for (int i = 0; i < 10; ++i) Frame();
  // Taken before the object is destroyed, because the effect goes away with it.
  eng::RenderTexture* copy = diffusion->colorRT();
  eng::Object::DestroyImmediate(diffusion->gameObject());
  EXPECT_TRUE(paint->alive());
  EXPECT_TRUE(Red({0, 0}));
  // The pool hands the same texture to the next request of its shape.
  EXPECT_EQ(eng::RenderTexture::GetTemporary(64, 64, 0, eng::RenderTextureFormat::ARGB32), copy);
}

// The free drawing's road: a press on the toy, a ray, the hit's texture coordinate moved to
// the centre, and a spot that spreads from there on the part's texture.
TEST_F(ColorDiffusionTest, ASpotStartsWhereARayMetTheToy) {
  auto mesh = std::make_shared<eng::Mesh>();
  // A square from -1 to 1 whose texture coordinates run from 0 to 1, so the hit at (0.5, -0.5) has
  // the coordinates (0.75, 0.25), which become (0.25, -0.25) once centred.
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  eng::GameObject* toy = eng::GameObject::Create("toy");
  toy->AddComponent<eng::MeshCollider>()->SetSharedMesh(mesh.get());
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({0.5f, -0.5f, -5}, {0, 0, 1}, hit, 100));
  const Vector2 at = hit.textureCoord - Vector2(0.5f, 0.5f);
  EXPECT_NEAR(at.x, 0.25f, 1e-4f);
  EXPECT_NEAR(at.y, -0.25f, 1e-4f);
  diffusion->Paint({1, 0, 0, 1}, at, at, 0, 2, 1, 1, false);
  Frame();
  EXPECT_TRUE(Red(at));
  // After one frame the radius is 0.1, and this point is about 0.7 away.
  EXPECT_FALSE(Red({-0.25f, 0.25f}));
}

}  // namespace
}  // namespace Kel
