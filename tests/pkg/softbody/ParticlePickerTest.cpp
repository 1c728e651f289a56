/*
 * Runs ParticlePicker on a real solver with gravity off, so the particles stay where a test puts
 * them until a spring acts. Rays run along +z, which leaves x and y to decide a hit and z to
 * decide depth. One test covers which particle is chosen, the other the forces that grabs and
 * drags leave in the solver.
 */
#include <gtest/gtest.h>

#include "pkg/softbody/ParticlePicker.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace pkg::softbody::testing {
namespace {

// Free particles (radius 2.5 cm) placed by hand, seen along +z from z = -5.
class ParticlePickerTest : public SolverFixture {
 protected:
  void SetUp() override {
    solver->SetGravity(Vector3::zero());
    emitter = Emitter({0, 0, 0}, {1, 0, 0}, 8);
    emitter->gameObject()->SetActive(true);
  }
  // Brings the render state up to the new particle before returning its solver index; relies on a
  // new particle being last in ActiveParticles().
  int Place(const Vector3& at) {
    EXPECT_TRUE(emitter->EmitParticle(at, Vector3::zero()));
    solver->UpdateRenderState(1);
    return emitter->ActiveParticles().back();
  }
  static eng::Ray Through(float x, float y) { return eng::Ray({x, y, -5}, {0, 0, 1}); }
  ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticlePickerTest, TheBallNearestTheRayAndNotBehindTheBestIsPicked) {
  const int far = Place({0.02f, 0, 1});
  const int nearest = Place({0, 0, 0});
  const int off = Place({1, 0, 0});
  struct Case {
    const char* name;
    eng::Ray ray;
    float radiusScale;
    int expected;
  };
  // At x = 0.04 the ray passes 2 cm from far and 4 cm from nearest, so only far is within 2.5 cm.
  // At x = 1.03 it misses off by 3 cm, which a scale of 1.5 (3.75 cm) covers.
  const Case cases[] = {
      {"both under the finger: the nearer, closer to the ray", Through(0, 0), 1, nearest},
      {"only the far one under the finger", Through(0.04f, 0), 1, far},
      {"beside every ball", Through(0.5f, 0.5f), 1, -1},
      {"just outside a ball", Through(1.03f, 0), 1, -1},
      {"a wider hit test reaches it", Through(1.03f, 0), 1.5f, off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParticlePicker::Hit hit = ParticlePicker::Pick(*solver, c.ray, c.radiusScale);
    EXPECT_EQ(hit.particleIndex, c.expected);
    if (hit.particleIndex >= 0) {
      EXPECT_NEAR(hit.distance, 5 + solver->positions()[size_t(hit.particleIndex)].z, 1e-4f);
    }
  }
}

// Two fingers, two springs; letting one go drops only its spring; a fixed particle is
// never pulled.
TEST_F(ParticlePickerTest, FingersHoldTheirOwnSprings) {
  const int a = Place({0, 0, 0});
  const int b = Place({0.5f, 0, 0});
  ParticlePicker picker(solver);
  ASSERT_TRUE(picker.Grab(1, Through(0, 0)));
  ASSERT_TRUE(picker.Grab(2, Through(0.5f, 0)));
  EXPECT_FALSE(picker.Grab(3, Through(3, 3)));
  EXPECT_EQ(picker.grabCount(), 2u);
  picker.Drag(1, Through(0, 0.1f));
  picker.Drag(2, Through(0.5f, -0.1f));
  picker.ApplySprings();
  // Both particles come from one unchanged blueprint, so one inverse mass serves both. Dividing by
  // it scales the force with mass, so the spring accelerates light and heavy particles alike.
  const float w = solver->invMasses()[size_t(a)];
  EXPECT_NEAR(solver->externalForces()[size_t(a)].y, 500 * 0.1f / w, 1e-2f);
  EXPECT_NEAR(solver->externalForces()[size_t(b)].y, -500 * 0.1f / w, 1e-2f);
  solver->Step(0.02f);
  EXPECT_GT(solver->positions()[size_t(a)].y, 0);
  EXPECT_LT(solver->positions()[size_t(b)].y, 0);
  picker.Release(2);
  // The step has cleared the old forces, so whatever is there now was written by this call.
  picker.ApplySprings();
  EXPECT_NE(solver->externalForces()[size_t(a)], Vector4());
  EXPECT_EQ(solver->externalForces()[size_t(b)], Vector4()) << "released: no spring";
  solver->Step(0.02f);
  solver->invMasses()[size_t(a)] = 0;
  picker.ApplySprings();
  EXPECT_EQ(solver->externalForces()[size_t(a)], Vector4()) << "a fixed particle gets no force";
}

}  // namespace
}  // namespace pkg::softbody::testing
