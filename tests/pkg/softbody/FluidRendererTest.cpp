#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "pkg/softbody/FluidRenderer.h"
#include "pkg/softbody/ParticleRenderer.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace pkg::softbody::testing {
namespace {

// A 200 × 200 camera at the origin looking along +z at a slab of red fluid 1.2 m away.
class FluidRendererTest : public SolverFixture {
 protected:
  void SetUp() override {
    target = std::make_shared<eng::RenderTexture>(200, 200, 24);
    eng::GameObject* go = eng::GameObject::Create("Camera");
    camera = go->AddComponent<eng::Camera>();
    camera->SetTargetTexture(target.get());
    camera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(eng::Color(0, 0, 0, 1));
    fluid = go->AddComponent<FluidRenderer>();
    emitter = Emitter({0, 0, 0}, {1, 0, 0}, 200);
    renderer = emitter->gameObject()->AddComponent<ParticleRenderer>();
    renderer->SetParticleColor(eng::Color(1, 0.2f, 0.2f, 1));
    emitter->gameObject()->SetActive(true);
    // 10 × 8 × 2 particles, 5 cm apart: a 0.45 × 0.35 m slab.
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 8; ++y)
        for (int z = 0; z < 2; ++z)
          emitter->EmitParticle({-0.225f + 0.05f * x, -0.175f + 0.05f * y, 1.2f + 0.05f * z}, Vector3::zero());
    solver->UpdateRenderState(1);
  }
  bool Fluid(int x, int y) const {
    const eng::Color32 c(target->pixels().GetPixel(x, y));
    return c.r > 40 && c.r > c.g + 20;
  }
  // Pixels that the slab's particle centres cover on screen, a little inside its edge.
  void Inner(int& x0, int& y0, int& x1, int& y1) const {
    const Vector3 lo = camera->WorldToScreenPoint({-0.2f, -0.15f, 1.2f});
    const Vector3 hi = camera->WorldToScreenPoint({0.2f, 0.15f, 1.2f});
    x0 = int(lo.x) + 1, y0 = int(lo.y) + 1, x1 = int(hi.x) - 1, y1 = int(hi.y) - 1;
  }

  std::shared_ptr<eng::RenderTexture> target;
  eng::Camera* camera = nullptr;
  FluidRenderer* fluid = nullptr;
  ParticleEmitter* emitter = nullptr;
  ParticleRenderer* renderer = nullptr;
};

// The particles come out as one liquid surface: every pixel over the slab is liquid, the
// liquid is a single connected patch, and nothing lands far from it.
TEST_F(FluidRendererTest, DrawsOneConnectedSurface) {
  fluid->AddParticleRenderer(renderer);
  camera->Render();
  int x0, y0, x1, y1;
  Inner(x0, y0, x1, y1);
  ASSERT_GT(x1 - x0, 40);
  int holes = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) holes += !Fluid(x, y);
  EXPECT_EQ(holes, 0) << "no gaps between the particles";
  // Flood from the centre: it must reach every liquid pixel.
  std::vector<uint8_t> seen(200 * 200, 0);
  std::vector<std::pair<int, int>> todo{{100, 100}};
  int reached = 0;
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= 200 || y >= 200 || seen[size_t(y * 200 + x)] || !Fluid(x, y)) continue;
    seen[size_t(y * 200 + x)] = 1;
    ++reached;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  int total = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) total += Fluid(x, y);
  EXPECT_EQ(reached, total) << "one patch, no loose drops";
  const int margin = 12;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (x < x0 - margin || x > x1 + margin || y < y0 - margin || y > y1 + margin) {
        ASSERT_FALSE(Fluid(x, y)) << x << ", " << y;
      }
}

// The scene's depth hides the liquid behind an opaque quad; without renderers nothing draws.
TEST_F(FluidRendererTest, HiddenBehindNearerGeometryAndOnlyForItsRenderers) {
  camera->Render();
  EXPECT_FALSE(Fluid(100, 100)) << "no particle renderer listed";
  fluid->AddParticleRenderer(renderer);
  auto material = std::make_shared<eng::Material>(eng::Shader::Find("Unlit/Color"));
  material->SetColor(eng::Color(0, 0, 1, 1));
  auto quad = std::make_shared<eng::Mesh>();
  quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {0, 1, 0}, {0, -1, 0}});  // the left half of the view
  quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  eng::GameObject* wall = eng::GameObject::Create("wall");
  wall->transform()->SetPosition({0, 0, 1});
  wall->AddComponent<eng::MeshFilter>()->SetSharedMesh(quad.get());
  wall->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material.get());
  camera->Render();
  int x0, y0, x1, y1;
  Inner(x0, y0, x1, y1);
  EXPECT_TRUE(Fluid(x1 - 2, 100)) << "the right half shows the liquid";
  EXPECT_EQ(eng::Color32(target->pixels().GetPixel(x0 + 2, 100)), eng::Color32(0, 0, 255, 255))
      << "the left half the wall";
  fluid->ClearParticleRenderers();
  camera->Render();
  EXPECT_FALSE(Fluid(x1 - 2, 100));
}

// A frame shows only its own fluid: after the slab has moved, the picture is the one a
// renderer that never drew before makes of it.
TEST_F(FluidRendererTest, AFrameKeepsNothingOfTheLastOne) {
  fluid->AddParticleRenderer(renderer);
  camera->Render();
  for (int i : emitter->solverIndices()) {
    Vector4& p = solver->positions()[size_t(i)];
    p.x += 0.25f, p.y -= 0.2f;
  }
  solver->UpdateRenderState(1);
  camera->Render();
  auto fresh = std::make_shared<eng::RenderTexture>(200, 200, 24);
  eng::GameObject* go = eng::GameObject::Create("Fresh camera");
  auto* second = go->AddComponent<eng::Camera>();
  second->SetTargetTexture(fresh.get());
  second->SetClearFlags(eng::CameraClearFlags::SolidColor);
  second->SetBackgroundColor(eng::Color(0, 0, 0, 1));
  go->AddComponent<FluidRenderer>()->AddParticleRenderer(renderer);
  second->Render();
  int differ = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      differ += eng::Color32(target->pixels().GetPixel(x, y)) != eng::Color32(fresh->pixels().GetPixel(x, y));
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace pkg::softbody::testing
