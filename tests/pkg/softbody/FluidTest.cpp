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

struct EmitCase {
  const char* name;
  float speed;
  float seconds;
  int capacity;
  int expected;  // particles alive at the end; -1: the emission rate times the time
};

class EmissionTest : public SolverFixture, public ::testing::WithParamInterface<EmitCase> {};

// The stream's count follows its speed and stops at the capacity.
TEST_P(EmissionTest, CountFollowsSpeedAndCapacity) {
  const EmitCase& c = GetParam();
  solver->SetGravity(Vector3::zero());
  ParticleEmitter* emitter = Emitter({0, 0, 0}, {1, 0, 0}, c.capacity);
  emitter->gameObject()->AddComponent<DiskEmitterShape>()->SetRadius(0.05f);  // 7 streams at 5 cm
  emitter->SetSpeed(c.speed);
  emitter->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(emitter->EmissionRate(), 7 * c.speed / 0.05f);
  const int steps = int(std::lround(c.seconds / 0.02f));
  Steps(steps);
  const int expected = c.expected >= 0 ? c.expected : int(std::lround(emitter->EmissionRate() * c.seconds));
  // Each of the 7 streams may be one particle ahead (the first leaves at once).
  EXPECT_NEAR(emitter->activeParticleCount(), expected, c.expected >= 0 ? 0 : 7);
  EXPECT_EQ(emitter->ActiveParticles().size(), size_t(emitter->activeParticleCount()));
  EXPECT_EQ(solver->activeParticleCount(), emitter->activeParticleCount());
  EXPECT_EQ(emitter->particleCapacity(), c.capacity);
}

INSTANTIATE_TEST_SUITE_P(Emitters, EmissionTest,
                         ::testing::Values(EmitCase{"streaming", 1.0f, 0.5f, 1000, -1},
                                           EmitCase{"twice_as_fast", 2.0f, 0.5f, 1000, -1},
                                           EmitCase{"stopped", 0.0f, 0.5f, 1000, 0},
                                           EmitCase{"full", 2.0f, 1.0f, 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lifespan: the stream keeps about lifespan seconds' worth of particles alive.
TEST_F(FluidTest, ShortLivedParticlesLeaveAfterTheirLifespan) {
  solver->SetGravity(Vector3::zero());
  ParticleEmitter* emitter = Emitter({0, 0, 0}, {1, 0, 0}, 1000);
  emitter->SetSpeed(1);  // one stream: 20 particles a second
  emitter->SetLifespan(0.3f);
  emitter->gameObject()->SetActive(true);
  Steps(50);
  EXPECT_NEAR(emitter->activeParticleCount(), 6, 1);
  emitter->SetSpeed(0);
  Steps(16);
  EXPECT_EQ(emitter->activeParticleCount(), 0);
  EXPECT_EQ(solver->activeParticleCount(), 0);
}

// New particles take the shape's colour when the emitter asks for it, else the blueprint's,
// and always start with the blueprint's user data.
TEST_F(FluidTest, EmittedParticlesCarryTheirColourAndUserData) {
  solver->SetGravity(Vector3::zero());
  ParticleEmitter* emitter = Emitter({0, 0, 0}, {1, 0, 0}, 100);
  auto* shape = emitter->gameObject()->AddComponent<SphereEmitterShape>();
  shape->SetRadius(0.05f);
  shape->SetColor(eng::Color(1, 0, 0, 1));
  emitter->mutableBlueprint().color = eng::Color(0, 0, 1, 1);
  emitter->mutableBlueprint().diffusionData = Vector4(0.2f, 0.4f, 0.6f, 1);
  emitter->SetSpeed(1);
  emitter->gameObject()->SetActive(true);
  Steps(3);
  ASSERT_GT(emitter->activeParticleCount(), 0);
  for (int i : emitter->ActiveParticles()) {
    EXPECT_EQ(solver->colors()[size_t(i)], eng::Color(1, 0, 0, 1));
    EXPECT_EQ(solver->userData()[size_t(i)], Vector4(0.2f, 0.4f, 0.6f, 1));
  }
  const size_t before = emitter->ActiveParticles().size();
  emitter->SetUseShapeColor(false);
  Steps(3);
  for (size_t k = before; k < emitter->ActiveParticles().size(); ++k)
    EXPECT_EQ(solver->colors()[size_t(emitter->ActiveParticles()[k])], eng::Color(0, 0, 1, 1));
  EXPECT_GT(emitter->ActiveParticles().size(), before);
}

// Two touching blocks of fluid with different user data mix it: each side moves toward the
// other, and what is mixed is neither made nor lost.
TEST_F(FluidTest, UserDataDiffusesBetweenNeighboursAndIsConserved) {
  BoxMould(Vector3::zero(), {0.4f, 0.4f, 0.2f});
  ParticleEmitter* emitter = Emitter({0, 0, 0}, {1, 0, 0}, 128);
  emitter->mutableBlueprint().diffusion = 0.5f;
  emitter->gameObject()->SetActive(true);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 4; ++y)
      for (int z = 0; z < 4; ++z) {
        emitter->mutableBlueprint().diffusionData = x < 4 ? Vector4(1, 0, 0, 0) : Vector4(0, 1, 0, 0);
        emitter->EmitParticle({-0.175f + 0.05f * x, -0.175f + 0.05f * y, -0.075f + 0.05f * z}, Vector3::zero());
      }
  auto total = [&] {
    Vector4 sum;
    for (int i : emitter->ActiveParticles()) sum += solver->userData()[size_t(i)];
    return sum;
  };
  const Vector4 before = total();
  Steps(25);
  const Vector4 after = total();
  EXPECT_NEAR(after.x, before.x, 1e-2f);
  EXPECT_NEAR(after.y, before.y, 1e-2f);
  int mixed = 0;
  for (int i : emitter->ActiveParticles())
    mixed += solver->userData()[size_t(i)].x > 0.05f && solver->userData()[size_t(i)].y > 0.05f;
  EXPECT_GT(mixed, 32) << "the particles along the meeting face took some of each";
}

// A column twelve particles deep, let go in a narrow mould, settles into a still pool that
// stands as high as its volume says (too few passes leave it boiling).
TEST_F(FluidTest, ADeepColumnSettlesIntoAStillPool) {
  BoxMould({0, 0.5f, 0}, {0.4f, 1, 0.4f}, 0.05f);
  ParticleEmitter* emitter = Emitter({0, 0, 0}, {1, 0, 0}, 1200, 0.04f);
  emitter->gameObject()->SetActive(true);
  for (int z = 0; z < 10; ++z)
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 10; ++x)
        emitter->EmitParticle(Vector3(-0.18f, 0.03f, -0.18f) + Vector3(float(x), float(y), float(z)) * 0.04f,
                              Vector3::zero());
  Steps(150);
  double speed = 0;
  float top = -1;
  for (int i : emitter->ActiveParticles()) {
    speed += Xyz(solver->velocities()[size_t(i)]).magnitude();
    top = std::max(top, solver->positions()[size_t(i)].y);
  }
  EXPECT_LT(speed / emitter->activeParticleCount(), 0.1) << "mean speed, m/s";
  EXPECT_NEAR(top, 0.48f - 0.02f, 0.05f) << "12 layers of 4 cm";
}

}  // namespace
}  // namespace pkg::softbody::testing
