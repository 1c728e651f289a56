#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "pkg/softbody/DiskEmitterShape.h"
#include "pkg/softbody/SphereEmitterShape.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace pkg::softbody::testing {
namespace {

class FluidTest : public SolverFixture {};

struct MouldCase {
  const char* name;
  bool mesh;  // a mesh collider instead of six box walls
};

class MouldTest : public SolverFixture, public ::testing::WithParamInterface<MouldCase> {};

// Poured into a closed mould and left for ten seconds, no particle ever gets through a wall.
TEST_P(MouldTest, FluidStaysInsideAClosedMould) {
  const Vector3 inside(0.3f, 0.3f, 0.3f);
  if (GetParam().mesh) {
    meshes.push_back(BoxMesh(inside));
    eng::GameObject* go = eng::GameObject::Create("mould");
    go->AddComponent<eng::MeshCollider>()->SetSharedMesh(meshes.back().get());
  } else {
    BoxMould(Vector3::zero(), inside);
  }
  // A fast stream aimed down at the floor from near the lid.
  ParticleEmitter* emitter = Emitter({0, 0.1f, 0}, {0.3f, -1, 0.2f}, 150);
  emitter->gameObject()->AddComponent<DiskEmitterShape>()->SetRadius(0.05f);
  emitter->SetSpeed(3);
  emitter->gameObject()->SetActive(true);
  const float limit = 0.15f + 1e-3f;
  int worst = 0;
  for (int step = 0; step < 500; ++step) {
    solver->Step(0.02f);
    int outside = 0;
    for (int i : solver->activeParticles()) {
      const Vector3 p = Xyz(solver->positions()[size_t(i)]);
      outside += std::fabs(p.x) > limit || std::fabs(p.y) > limit || std::fabs(p.z) > limit;
    }
    worst = std::max(worst, outside);
  }
  EXPECT_EQ(emitter->activeParticleCount(), 150) << "the mould filled up and nothing was lost";
  EXPECT_EQ(worst, 0);
  // The liquid came to rest on the floor.
  float speed = 0, top = -1;
  for (int i : solver->activeParticles()) {
    speed = std::max(speed, Xyz(solver->velocities()[size_t(i)]).magnitude());
    top = std::max(top, solver->positions()[size_t(i)].y);
  }
  EXPECT_LT(speed, 0.2f);
  // 150 particles 5 cm apart fill 21 cm of the floor's 30 × 30 cm: a liquid that keeps
  // its volume stands about that high (a collapsed one would lie flat).
  EXPECT_GT(top, -0.15f + 0.75f * 0.21f);
  EXPECT_LT(top, -0.15f + 0.21f);
}

INSTANTIATE_TEST_SUITE_P(Moulds, MouldTest, ::testing::Values(MouldCase{"walls", false}, MouldCase{"mesh", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pkg::softbody::testing
