#include <gtest/gtest.h>

#include <memory>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestScene.h"

namespace eng {
namespace {

// An orthographic camera at the origin looking along +z over 100 × 100 pixels, ten pixels
// to a unit, on black; one particle of size 2 (20 pixels) in the middle.
class ParticleRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera = scene.AddCamera(target.get(), true);
    camera->SetOrthographicSize(5);
    ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    ps->SetRateOverTime(0);
    ps->SetRandomSeed(1);
    ps->SetStartSpeed(FloatRange::Constant(0));
    ps->SetStartSize(FloatRange::Constant(2));
    ps->SetStartLifetime(FloatRange::Constant(10));
    ps->SetShape({ParticleShapeType::Sphere, 0, 0, {1, 1, 1}});
    ps->transform()->SetPosition({0, 0, 5});

    // Left column opaque white, right column clear: shows which way the texture lies.
    half->SetFilterMode(FilterMode::Point);
    half->SetPixels({Color::white(), Color::clear(), Color::white(), Color::clear()});
    half->Apply();
    material->SetMainTexture(half.get());
  }

  Color Pixel(int x, int y) {
    RenderSystem::RenderCamera(*camera);
    return target->colorBuffer().GetPixel(x, y);
  }

  static void ExpectColor(const Color& got, const Color& want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << where;
    EXPECT_NEAR(got.g, want.g, 0.02f) << where;
    EXPECT_NEAR(got.b, want.b, 0.02f) << where;
  }

  test::RenderScene scene;
  std::shared_ptr<RenderTexture> target = std::make_shared<RenderTexture>(100, 100, 24);
  Camera* camera = nullptr;
  ParticleSystem* ps = nullptr;
  std::shared_ptr<Texture2D> half = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find("Particles/Standard Unlit"));
};

TEST_F(ParticleRenderTest, DrawsTexturedTintedQuadsThatTurnWithTheirRotation) {
  ps->SetStartColor(Color::yellow());
  ps->Emit(1);
  // Without a material: a plain square of the particle's colour.
  ExpectColor(Pixel(50, 50), Color::yellow(), "centre");
  ExpectColor(Pixel(58, 58), Color::yellow(), "inside the corner");
  ExpectColor(Pixel(62, 50), Color::black(), "past the edge");

  ps->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(material.get());
  ExpectColor(Pixel(45, 50), Color::yellow(), "left half");
  ExpectColor(Pixel(55, 50), Color::black(), "right half is clear");

  ps->Clear();
  ps->SetStartRotation(FloatRange::Constant(90));
  ps->Emit(1);
  ExpectColor(Pixel(50, 45), Color::yellow(), "turned: the opaque half is below");
  ExpectColor(Pixel(50, 55), Color::black(), "turned: the clear half is above");
}

TEST_F(ParticleRenderTest, FacesTheCameraFromAnySide) {
  ps->SetStartColor(Color::cyan());
  ps->Emit(1);
  camera->transform()->SetPosition({10, 0, 5});
  camera->transform()->SetEulerAngles({0, -90, 0});  // looking along -x at the particle
  ExpectColor(Pixel(50, 50), Color::cyan(), "seen from the side");
  ExpectColor(Pixel(58, 42), Color::cyan(), "as a full square");
}

TEST_F(ParticleRenderTest, BlendsInTheTransparentQueueBehindAndInFrontOfSolids) {
  // A blue wall at z = 6 over the right half of the view.
  auto wall = scene.AddMesh(test::RenderScene::Quad(5, 10), scene.UnlitColor(Color::blue()).get(), {2.5f, 0, 6});
  (void)wall;
  ps->SetStartColor(Color(1, 0, 0, 0.5f));
  ps->GetComponent<ParticleSystemRenderer>()->SetSortingOrder(-10);  // order never lifts it out of its queue
  ps->Emit(1);
  // In front of the wall: half red over blue. Beside it: half red over black.
  ExpectColor(Pixel(55, 50), Color(0.5f, 0, 0.5f, 1), "in front of the wall");
  ExpectColor(Pixel(45, 50), Color(0.5f, 0, 0, 1), "beside the wall");

  // Behind the wall the solid hides it; beside the wall it still shows.
  ps->transform()->SetPosition({0, 0, 8});
  ExpectColor(Pixel(55, 50), Color::blue(), "behind the wall");
  ExpectColor(Pixel(45, 50), Color(0.5f, 0, 0, 1), "beside the wall, farther");
}

TEST_F(ParticleRenderTest, ColourOverLifetimeFadesWhatIsDrawn) {
  ps->SetStartColor(Color::white());
  ps->SetStartLifetime(FloatRange::Constant(1));
  ps->SetColorOverLifetime(Gradient{{0, Color(0, 1, 0, 1)}, {1, Color(0, 1, 0, 0)}});
  ps->Emit(1);
  ExpectColor(Pixel(50, 50), Color::green(), "new");
  scene.engine.RunFrames(32, 1.0 / 64);
  ExpectColor(Pixel(50, 50), Color(0, 0.5f, 0, 1), "half way");
}

}  // namespace
}  // namespace eng
