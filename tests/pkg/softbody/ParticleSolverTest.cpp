#include <gtest/gtest.h>

#include "engine/physics/ForceMode.h"
#include "engine/time/Time.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace pkg::softbody::testing {
namespace {

// Pushes one particle in every FixedUpdate, as a finger's spring does.
class PushInFixedUpdate : public eng::Behaviour {
  ENG_TYPE(PushInFixedUpdate, eng::Behaviour)

 public:
  ParticleSolver* solver = nullptr;
  int particle = -1;
  void FixedUpdate() override { solver->externalForces()[size_t(particle)] = Vector4(1, 0, 0, 0); }
};
ENG_REGISTER(PushInFixedUpdate) {}

class ParticleSolverTest : public SolverFixture {
 protected:
  // One free particle from an emitter, at rest at the origin.
  int OneParticle() {
    ParticleEmitter* emitter = Emitter({0, 0, 0}, {1, 0, 0}, 4);
    emitter->gameObject()->SetActive(true);
    EXPECT_TRUE(emitter->EmitParticle(Vector3::zero(), Vector3::zero()));
    return emitter->ActiveParticles().front();
  }
};

// A force acts in the next step only: the step clears it.
TEST_F(ParticleSolverTest, ExternalForcesActInOneStepAndAreCleared) {
  solver->SetGravity(Vector3::zero());
  const int i = OneParticle();
  const float w = solver->invMasses()[size_t(i)];
  solver->externalForces()[size_t(i)] = Vector4(2, 0, 0, 7);  // w is not a force
  solver->Step(0.02f);
  EXPECT_NEAR(solver->velocities()[size_t(i)].x, 2 * w * 0.02f, 1e-5f);
  EXPECT_NEAR(solver->velocities()[size_t(i)].w, 0, 1e-6f);
  EXPECT_EQ(solver->externalForces()[size_t(i)], Vector4());
  solver->Step(0.02f);
  EXPECT_NEAR(solver->velocities()[size_t(i)].x, 2 * w * 0.02f, 1e-5f) << "no second push";
}

// Pushes on a whole actor, by mode, in world space.
TEST_F(ParticleSolverTest, ActorForcesSpreadByMode) {
  solver->SetGravity(Vector3::zero());
  solver->transform()->SetRotation(eng::Quaternion::Euler(0, 90, 0));  // world +x is solver +z
  SoftBody* body = SoftCube(0.1f, {0, 0, 0});
  body->SetMass(2);
  body->SetDamping(0);
  body->gameObject()->SetActive(true);
  body->AddForce({3, 0, 0}, eng::ForceMode::VelocityChange);
  for (int i : body->solverIndices())
    EXPECT_NEAR((Xyz(solver->velocities()[size_t(i)]) - Vector3(0, 0, 3)).magnitude(), 0, 1e-4f);
  body->AddForce({-6, 0, 0}, eng::ForceMode::Impulse);  // 6 N s on 2 kg: 3 m/s back
  for (int i : body->solverIndices()) EXPECT_NEAR(Xyz(solver->velocities()[size_t(i)]).magnitude(), 0, 1e-4f);
  body->AddForce({0, 4, 0}, eng::ForceMode::Force);  // 4 N on 2 kg for one step
  solver->Step(0.02f);
  for (int i : body->solverIndices()) EXPECT_NEAR(solver->velocities()[size_t(i)].y, 2 * 0.02f, 1e-3f);
}

// Stepped by an updater in the physics step, after FixedUpdate; frozen while the updater is
// off; drawn between its last two steps.
TEST_F(ParticleSolverTest, AnUpdaterStepsInThePhysicsStepAndDisabledItFreezes) {
  solver->SetGravity({0, -10, 0});
  const int i = OneParticle();
  auto* updater = solver->gameObject()->AddComponent<SolverFixedUpdater>();
  engine.RunFrames(5, 0.02);
  EXPECT_EQ(solver->stepCount(), 5);
  updater->SetEnabled(false);
  const float frozen = solver->positions()[size_t(i)].y;
  engine.RunFrames(5, 0.02);
  EXPECT_EQ(solver->stepCount(), 5);
  EXPECT_EQ(solver->positions()[size_t(i)].y, frozen);
  // A force written in FixedUpdate acts in that same physics step.
  solver->SetGravity(Vector3::zero());
  solver->velocities()[size_t(i)] = Vector4();
  auto* push = solver->gameObject()->AddComponent<PushInFixedUpdate>();
  push->solver = solver;
  push->particle = i;
  updater->SetEnabled(true);
  engine.RunFrame(0.02);
  EXPECT_NEAR(solver->velocities()[size_t(i)].x, solver->invMasses()[size_t(i)] * 0.02f, 1e-5f);
  push->SetEnabled(false);
  solver->SetGravity({0, -10, 0});
  engine.RunFrame(0.03);  // one step, half a step left over
  const float before = solver->positions()[size_t(i)].y - solver->velocities()[size_t(i)].y * 0.02f;
  const float y = solver->renderablePositions()[size_t(i)].y;
  EXPECT_LT(solver->positions()[size_t(i)].y, before - 1e-3f);
  EXPECT_NEAR(y, (before + solver->positions()[size_t(i)].y) * 0.5f, 1e-4f) << "half way between the steps";
}

// A static attachment carries its group with the target, turned and moved; the rest of the
// body follows as a body does.
TEST_F(ParticleSolverTest, StaticAttachmentsFollowTheirTransform) {
  solver->SetGravity(Vector3::zero());
  SoftBody* body = SoftCube(0.2f, {0, 0, 0});
  body->particleGroups().push_back({"top", {0, 0.1f, 0}, 0.05f});
  eng::GameObject* hand = eng::GameObject::Create("hand");
  hand->transform()->SetPosition({0, 0.5f, 0});
  auto* attachment = body->gameObject()->AddComponent<ParticleAttachment>();
  attachment->SetParticleGroup("top");
  attachment->SetTarget(hand->transform());
  body->gameObject()->SetActive(true);
  solver->Step(0.02f);
  ASSERT_TRUE(attachment->isBound());
  ASSERT_EQ(attachment->particles().size(), 4u);
  std::vector<Vector3> held;
  for (int p : attachment->particles())
    held.push_back(
        hand->transform()->InverseTransformPoint(Xyz(solver->positions()[size_t(body->solverIndices()[size_t(p)])])));
  hand->transform()->SetPosition({1, 0.5f, 0.2f});
  hand->transform()->SetRotation(eng::Quaternion::Euler(0, 0, 30));
  Steps(30);
  for (size_t k = 0; k < held.size(); ++k) {
    const int i = body->solverIndices()[size_t(attachment->particles()[k])];
    EXPECT_NEAR((Xyz(solver->positions()[size_t(i)]) - hand->transform()->TransformPoint(held[k])).magnitude(), 0,
                1e-5f);
  }
  EXPECT_NEAR(body->transform()->position().x, 1, 0.1f) << "the body hangs from the hand";
  attachment->SetEnabled(false);
  solver->SetGravity({0, -9.81f, 0});
  const float y = body->transform()->position().y;
  Steps(10);
  EXPECT_LT(body->transform()->position().y, y - 0.05f) << "let go, it falls";
}

// A dynamic attachment pulls its group toward the target without holding it rigidly.
TEST_F(ParticleSolverTest, DynamicAttachmentsPullTowardTheirTransform) {
  solver->SetGravity(Vector3::zero());
  SoftBody* body = SoftCube(0.2f, {0, 0, 0});
  body->particleGroups().push_back({"side", {0.1f, 0, 0}, 0.05f});
  eng::GameObject* hand = eng::GameObject::Create("hand");
  auto* attachment = body->gameObject()->AddComponent<ParticleAttachment>();
  attachment->SetParticleGroup("side");
  attachment->SetTarget(hand->transform());
  attachment->SetAttachmentType(ParticleAttachment::AttachmentType::Dynamic);
  attachment->SetStiffness(0.2f);
  body->gameObject()->SetActive(true);
  solver->Step(0.02f);
  hand->transform()->SetPosition({0.3f, 0, 0});
  const int i = body->solverIndices()[size_t(attachment->particles().front())];
  const float start = solver->positions()[size_t(i)].x;
  solver->Step(0.02f);
  const float first = solver->positions()[size_t(i)].x - start;
  EXPECT_GT(first, 0.01f);
  EXPECT_LT(first, 0.2f) << "pulled, not snapped";
  Steps(100);
  EXPECT_NEAR(solver->positions()[size_t(i)].x - start, 0.3f, 0.03f);
}

}  // namespace
}  // namespace pkg::softbody::testing
