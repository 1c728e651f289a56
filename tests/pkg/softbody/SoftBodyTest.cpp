/*
 * Tests soft bodies from blueprint to simulation: a mesh is sampled into particles and clusters,
 * the body takes solver slots when enabled, and its transform and skinned mesh then follow the
 * particles. Most tests build a cube with SoftCube, activate its object, step the solver and
 * measure the particles through solverIndices(). Mesh volumes and picks are taken after
 * UpdateRenderState, because stepping and updating what is drawn are separate calls. Positions are
 * compared directly with world positions, which relies on the solver's transform being the
 * identity.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/console/Console.h"
#include "engine/physics/BoxCollider.h"
#include "pkg/softbody/ParticleAttachment.h"
#include "pkg/softbody/ParticlePicker.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace pkg::softbody::testing {
namespace {

class SoftBodyTest : public SolverFixture {
 protected:
  // Largest distance of a particle from where the rest shape, turned and moved to fit the
  // particles best, would put it.
  float ShapeError(SoftBody* body) {
    // Entry p of restPositions and entry p of solverIndices() are the same particle, and both
    // loops depend on that pairing.
    const SoftBodyBlueprint& bp = *body->blueprint();
    const auto& indices = body->solverIndices();
    Vector3 centre, restCentre;
    for (size_t p = 0; p < indices.size(); ++p) {
      centre += Xyz(solver->positions()[size_t(indices[p])]);
      restCentre += bp.restPositions[p];
    }
    // Taking each set relative to its own centre removes the movement, and body->rotation()
    // removes the turn, so only deformation is left in the result.
    centre /= float(indices.size());
    restCentre /= float(indices.size());
    float worst = 0;
    for (size_t p = 0; p < indices.size(); ++p) {
      const Vector3 seen = Xyz(solver->positions()[size_t(indices[p])]) - centre;
      worst = std::max(worst, (seen - body->rotation() * (bp.restPositions[p] - restCentre)).magnitude());
    }
    return worst;
  }
  // Extent along one solver axis between particle centres, not surfaces: a resting 30 cm cube at 5
  // cm spacing measures about 25 cm. A body without particles would give -2e9.
  float Width(SoftBody* body, int axis) {
    float lo = 1e9f, hi = -1e9f;
    for (int i : body->solverIndices()) {
      lo = std::min(lo, solver->positions()[size_t(i)][axis]);
      hi = std::max(hi, solver->positions()[size_t(i)][axis]);
    }
    return hi - lo;
  }
};

struct SamplingCase {
  const char* name;
  SoftBodySampling sampling;
  int particles;
};

class SamplingTest : public SoftBodyTest, public ::testing::WithParamInterface<SamplingCase> {};

// A 30 cm cube at 5 cm: a 6 × 6 × 6 lattice, or its outer layer (less the 4 × 4 × 4 core).
TEST_P(SamplingTest, ParticlesComeFromTheMeshVolumeOrItsShell) {
  // Six particles across 30 cm sit at ±2.5, ±7.5 and ±12.5 cm, so the top layer is at y = 0.125.
  // The group's 6 cm ball around the top face's centre reaches the four middle particles of that
  // layer (4.3 cm away) but not the next ones out (8.3 cm).
  auto mesh = BoxMesh(Vector3(0.3f, 0.3f, 0.3f));
  SoftBodyBlueprint::Settings settings;
  settings.sampling = GetParam().sampling;
  settings.groups = {{"top", {0, 0.15f, 0}, 0.06f}};
  auto bp = SoftBodyBlueprint::FromMesh(*mesh, settings);
  ASSERT_TRUE(bp);
  ASSERT_EQ(bp->particleCount(), GetParam().particles);
  for (const Vector3& p : bp->restPositions)
    EXPECT_TRUE(std::fabs(p.x) < 0.15f && std::fabs(p.y) < 0.15f && std::fabs(p.z) < 0.15f) << p;
  // Counts the clusters each particle belongs to. One in no cluster would have nothing to draw it
  // back to the rest shape.
  std::vector<int> clusters(size_t(bp->particleCount()), 0);
  for (const auto& c : bp->clusters)
    for (int p : c) ++clusters[size_t(p)];
  EXPECT_EQ(std::count(clusters.begin(), clusters.end(), 0), 0) << "every particle is kept in shape";
  ASSERT_EQ(bp->skin.size(), size_t(mesh->vertexCount()));
  // One entry per mesh vertex. Weights that did not add up to one would scale the vertex toward or
  // away from the origin as the body moves.
  for (const auto& s : bp->skin) EXPECT_NEAR(s.weight[0] + s.weight[1] + s.weight[2] + s.weight[3], 1.0f, 1e-5f);
  ASSERT_TRUE(bp->FindGroup("top"));
  for (int p : bp->FindGroup("top")->particles) EXPECT_NEAR(bp->restPositions[size_t(p)].y, 0.125f, 1e-4f);
  EXPECT_FALSE(bp->FindGroup("top")->particles.empty());
}

// The name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sampling, SamplingTest,
                         ::testing::Values(SamplingCase{"volume", SoftBodySampling::Volume, 216},
                                           SamplingCase{"surface", SoftBodySampling::Surface, 216 - 64}),
                         [](const auto& info) { return std::string(info.param.name); });

// A finger pulls one particle of a body held at its back: the body stretches toward it,
// and once the finger lets go it is back in its rest shape within a second.
TEST_F(SoftBodyTest, APinchMovesParticlesAndTheBodySpringsBack) {
  solver->SetGravity(Vector3::zero());
  SoftBody* body = SoftCube(0.3f, {0, 0, 0});
  // Takes in the four middle particles of the back layer at z = 0.125. The solver's own transform
  // never moves here, so attaching them to it pins them in place.
  body->particleGroups().push_back({"back", {0, 0, 0.15f}, 0.06f});
  auto* hold = body->gameObject()->AddComponent<ParticleAttachment>();
  hold->SetParticleGroup("back");
  hold->SetTarget(solver->transform());
  body->gameObject()->SetActive(true);
  // No step has run yet, so the drawn state is brought up to date before picking.
  solver->UpdateRenderState(1);
  ParticlePicker picker(solver);
  ASSERT_TRUE(picker.Grab(0, eng::Ray({0.025f, 0.025f, -2}, {0, 0, 1})));
  const int grabbed = picker.GrabbedParticle(0);
  EXPECT_NEAR(solver->positions()[size_t(grabbed)].z, -0.125f, 1e-4f) << "the front particle under the finger";
  // The ray's line is unchanged and only its origin moves back. The spring's target therefore
  // shifts only because the grab keeps its distance along the ray: 1.875 m from the origin, so z
  // goes from -0.125 to -0.275.
  picker.Drag(0, eng::Ray({0.025f, 0.025f, -2.15f}, {0, 0, 1}));  // 15 cm toward the viewer
  for (int s = 0; s < 25; ++s) {
    // Needed before every step, since a step clears the external forces.
    picker.ApplySprings();
    solver->Step(0.02f);
  }
  EXPECT_LT(solver->positions()[size_t(grabbed)].z, -0.125f - 0.015f) << "the pinched particle followed the finger";
  const float pinched = ShapeError(body);
  EXPECT_GT(pinched, 0.01f) << "the body is pulled out of shape";
  picker.Release(0);
  Steps(50);
  EXPECT_LT(ShapeError(body), pinched * 0.3f) << "back in shape within a second";
  // An absolute bound as well, 6 mm or 2% of the edge, so a very large pinch cannot loosen the
  // relative one.
  EXPECT_LT(ShapeError(body), 0.3f * 0.02f);
}

// A lid pressed down a third of the way: the toy squashes, bulges out at the sides and
// keeps its volume.
TEST_F(SoftBodyTest, ASqueezedBodyKeepsItsVolumeAndBulges) {
  eng::GameObject* floor = eng::GameObject::Create("floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<eng::BoxCollider>()->SetSize({4, 1, 4});
  // The floor's top is at y = 0 and the cube's underside at 0.001, so it starts clear of the floor
  // and settles during the first steps.
  SoftBody* body = SoftCube(0.3f, {0, 0.151f, 0});
  body->gameObject()->SetActive(true);
  Steps(25);
  // Refreshes the deformed mesh; without it the volume would be measured on an outdated shape.
  solver->UpdateRenderState(1);
  const float restVolume = MeshVolume(*body->deformedMesh());
  EXPECT_GT(restVolume, 0.027f * 0.9f) << "resting on the floor it slumps a little, keeping its volume";
  const float restWidth = Width(body, 0), restHeight = Width(body, 1);
  eng::GameObject* lid = eng::GameObject::Create("lid");
  lid->AddComponent<eng::BoxCollider>()->SetSize({1, 0.1f, 1});
  float worst = 0;
  for (int s = 0; s <= 50; ++s) {
    // The lid is 10 cm thick, so its underside goes from y = 0.30 down to 0.20. It gets there at s
    // = 25 and holds still for the remaining 25 steps, and the volume is checked after each one,
    // so a brief loss counts too.
    const float press = std::min(1.0f, float(s) / 25.0f) * 0.1f;  // down 10 cm over half a second
    lid->transform()->SetPosition({0, 0.35f - press, 0});
    solver->Step(0.02f);
    solver->UpdateRenderState(1);
    worst = std::max(worst, std::fabs(MeshVolume(*body->deformedMesh()) / restVolume - 1));
  }
  EXPECT_LT(Width(body, 1), restHeight * 0.8f) << "squashed";
  EXPECT_GT(Width(body, 0), restWidth * 1.05f) << "bulging";
  EXPECT_LT(worst, 0.15f) << "volume kept within the solver's tolerance";
  lid->transform()->SetPosition({0, 2, 0});
  Steps(50);
  EXPECT_NEAR(Width(body, 1), restHeight, restHeight * 0.05f) << "and it springs back up";
}

// The body's transform rides with its particles; moving it from outside carries them.
TEST_F(SoftBodyTest, TheTransformFollowsTheParticlesAndCarriesThem) {
  SoftBody* body = SoftCube(0.2f, {0, 1, 0});
  // Without damping, gravity alone changes the falling speed, which the velocity check after the
  // move relies on.
  body->SetDamping(0);
  eng::GameObject* trigger = eng::GameObject::Create("Trigger");
  // With false the child keeps its local pose instead of its world pose, so it sits at the body's
  // origin and should coincide with the particles' centre.
  trigger->transform()->SetParent(body->transform(), false);
  body->gameObject()->SetActive(true);
  Steps(10);
  Vector3 centre;
  for (int i : body->solverIndices()) centre += Xyz(solver->positions()[size_t(i)]);
  centre /= float(body->solverIndices().size());
  EXPECT_LT(centre.y, 0.95f) << "it falls";
  EXPECT_NEAR((body->transform()->position() - centre).magnitude(), 0, 1e-4f);
  EXPECT_NEAR((trigger->transform()->position() - centre).magnitude(), 0, 1e-4f) << "children ride along";

  const Vector3 before = Xyz(solver->positions()[size_t(body->solverIndices()[0])]);
  const float fall = solver->velocities()[size_t(body->solverIndices()[0])].y;
  // Only the transform is written; the next step has to notice the change and carry the particles
  // along.
  body->transform()->SetPosition(body->transform()->position() + Vector3(2, 0, 0));
  body->transform()->SetRotation(eng::Quaternion::Euler(0, 90, 0));
  solver->Step(0.02f);
  const Vector3 after = Xyz(solver->positions()[size_t(body->solverIndices()[0])]);
  // The tolerance leaves room for the turn: a corner particle 7.5 cm off the axis can shift up to
  // 15 cm in x when turned by 90 degrees.
  EXPECT_NEAR(after.x - before.x, 2, 0.25f) << "moved with the transform";
  EXPECT_NEAR(solver->velocities()[size_t(body->solverIndices()[0])].y, fall - 9.81f * 0.02f, 0.05f)
      << "still falling at its speed";
  EXPECT_LT(ShapeError(body), 0.01f) << "in one piece";
}

// Disabled, the particles leave the simulation; enabled, they start at rest where the
// transform is, in the rest shape.
TEST_F(SoftBodyTest, EnablingPlacesTheRestShapeAtTheTransform) {
  SoftBody* body = SoftCube(0.2f, {0, 0, 0});
  body->gameObject()->SetActive(true);
  const int n = int(body->solverIndices().size());
  EXPECT_EQ(solver->activeParticleCount(), n);
  // Lets the body pick up speed under gravity, so the zero velocities checked after enabling show
  // a real reset.
  Steps(20);
  body->SetEnabled(false);
  EXPECT_EQ(solver->activeParticleCount(), 0);
  body->transform()->SetPosition({3, 0, 0});
  body->transform()->SetRotation(eng::Quaternion::Euler(0, 0, 90));
  Steps(5);
  body->SetEnabled(true);
  EXPECT_EQ(solver->activeParticleCount(), n);
  const SoftBodyBlueprint& bp = *body->blueprint();
  for (int p = 0; p < n; ++p) {
    const int i = body->solverIndices()[size_t(p)];
    const Vector3 expected = body->transform()->TransformPoint(bp.restPositions[size_t(p)]);
    EXPECT_NEAR((Xyz(solver->positions()[size_t(i)]) - expected).magnitude(), 0, 1e-5f);
    EXPECT_EQ(Xyz(solver->velocities()[size_t(i)]), Vector3::zero());
  }
}

// Fluid poured onto a soft body lands on it rather than passing through it, and its weight
// presses the body without flattening it.
TEST_F(SoftBodyTest, FluidParticlesAndSoftBodiesCollide) {
  eng::GameObject* floor = eng::GameObject::Create("floor");
  floor->transform()->SetPosition({0, -0.5f, 0});
  floor->AddComponent<eng::BoxCollider>()->SetSize({4, 1, 4});
  SoftBody* body = SoftCube(0.3f, {0, 0.151f, 0});
  // 27 kg in 0.3 × 0.3 × 0.3 = 0.027 cubic metres is 1000 kg per cubic metre.
  body->SetMass(27);  // as dense as the water
  body->gameObject()->SetActive(true);
  solver->SetIterations(5);  // a body squashed under water needs a few more passes than fluid alone
  ParticleEmitter* emitter = Emitter({0, 0.4f, 0}, {0, -1, 0}, 64);
  emitter->gameObject()->SetActive(true);
  // The block fills the emitter's capacity of 64 exactly. Its lowest layer, at y = 0.34 with a
  // radius of 2.5 cm, starts just above the cube's top at 0.301.
  for (int x = 0; x < 4; ++x)
    for (int z = 0; z < 4; ++z)
      for (int y = 0; y < 4; ++y)
        emitter->EmitParticle({-0.075f + 0.05f * x, 0.34f + 0.05f * y, -0.075f + 0.05f * z}, Vector3::zero());
  Steps(50);
  float bodyTop = -1;
  for (int i : body->solverIndices()) bodyTop = std::max(bodyTop, solver->positions()[size_t(i)].y);
  int inside = 0, above = 0;
  for (int i : emitter->ActiveParticles()) {
    const Vector3 p = Xyz(solver->positions()[size_t(i)]);
    // Looks only at the core, within 10 cm of the axis and over 5 cm below the highest body
    // particle, so fluid that ran down the sides onto the floor is not counted.
    inside += std::fabs(p.x) < 0.1f && std::fabs(p.z) < 0.1f && p.y < bodyTop - 0.05f;
    above += p.y > bodyTop;
  }
  EXPECT_EQ(inside, 0) << "no fluid inside the body";
  EXPECT_GT(above, 0) << "some of it rests on top";
  // Unloaded, the top particles would sit near 0.151 + 0.125 = 0.276, so the upper bound demands a
  // sag of at least about 6 mm.
  EXPECT_GT(bodyTop, 0.2f) << "the body holds up under the fluid";
  EXPECT_LT(bodyTop, 0.27f) << "and gives a little under its weight";
}

// A body with nothing to make particles from says so and takes no slots; the solver goes on.
TEST_F(SoftBodyTest, ABodyWithoutAMeshIsRefusedWithAnError) {
  // Has to exist before the component is added, because the message is expected right after
  // AddComponent, with no step between.
  eng::ConsoleCapture log;
  eng::GameObject* go = eng::GameObject::Create("Empty");
  go->transform()->SetParent(solver->transform());
  go->AddComponent<SoftBody>();
  EXPECT_TRUE(log.Contains("SoftBody 'Empty': no mesh to make particles from"));
  EXPECT_EQ(solver->particleCount(), 0);
  solver->Step(0.02f);
  SoftBody* body = SoftCube(0.1f, {0, 0, 0});
  body->gameObject()->SetActive(true);
  // A 10 cm cube at 5 cm spacing gives 2 × 2 × 2 particles.
  EXPECT_EQ(solver->activeParticleCount(), 8) << "the next body is made as usual";
  // This one has no mesh either, but with no parent it must report the missing solver.
  eng::GameObject::Create("Loose")->AddComponent<SoftBody>();
  EXPECT_TRUE(log.Contains("SoftBody 'Loose': no ParticleSolver on it or above it"));
}

}  // namespace
}  // namespace pkg::softbody::testing
