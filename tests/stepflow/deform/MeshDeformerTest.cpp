/*
 * Runs a MeshDeformer on a four-vertex square in a live engine and checks the spring motion
 * against numbers worked out by hand. The fixture builds the engine, an empty scene, a mesh and a
 * deformer; a test then calls Start() for the first frame, changes the deformer's public vertex
 * arrays or calls its methods, and steps frames of known length. Settings made before Start()
 * matter, since that frame captures the rest shape. A short test at the end covers the starting
 * state of BaseCreature.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "stepflow/deform/BaseCreature.h"
#include "stepflow/deform/MeshDeformer.h"

namespace Kel {
namespace {

using eng::Vector3;

class MeshDeformerTest : public ::testing::Test {
 protected:
  MeshDeformerTest() {
    ResetCoreServicesForTests();
    engine = std::make_unique<eng::Engine>();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    mesh = std::make_shared<eng::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    go = eng::GameObject::Create("toy");
    go->AddComponent<eng::MeshFilter>()->SetSharedMesh(mesh.get());
    deformer = go->AddComponent<MeshDeformer>();
  }
  ~MeshDeformerTest() override {
    // The engine goes first, while the mesh and the core services still exist. The members are
    // destroyed only after this body, so the mesh outlives the objects that point to it.
    engine.reset();
    ResetCoreServicesForTests();
  }
  // The first frame starts the deformer, which takes the rest shape.
  void Start() { engine->RunFrame(0); }
  float Offset(int i) const { return deformer->displacedVertices[i].x - deformer->originalVertices[i].x; }

  std::unique_ptr<eng::Engine> engine;
  std::shared_ptr<eng::Mesh> mesh;
  eng::GameObject* go = nullptr;
  MeshDeformer* deformer = nullptr;
};

TEST_F(MeshDeformerTest, DisplacedVertexSwingsPastRestAndSettles) {
  Start();
  ASSERT_TRUE(deformer->ready());
  deformer->displacedVertices[1].x += 0.1f;
  // With stiffness 20 and damping 5 the offset follows a decaying swing of about 0.1 * e^(-2.5t).
  // After one second that leaves roughly a hundredth on the far side, after two less than a
  // thousandth.
  engine->RunFrames(60, 1.0 / 60);
  EXPECT_NEAR(Offset(1), -0.009f, 0.001f) << "past its rest position after a second";
  engine->RunFrames(60, 1.0 / 60);
  EXPECT_LT(std::fabs(Offset(1)), 0.001f);
  EXPECT_EQ(Offset(0), 0) << "the others never moved";
  eng::Mesh* own = go->GetComponent<eng::MeshFilter>()->mesh();
  EXPECT_NEAR(own->vertices()[1].x, deformer->displacedVertices[1].x, 1e-7f) << "written to the object's own mesh";
  EXPECT_NE(own, mesh.get()) << "the shared mesh is left alone";
  EXPECT_EQ(mesh->vertices()[1].x, 1);
}

TEST_F(MeshDeformerTest, ForcesPushAwayAndFadeWithDistance) {
  Start();
  engine->RunFrame(0.1);  // the force reads the frame time
  deformer->AddDeformingForce({0, 0, 0}, 0);
  for (const Vector3& v : deformer->vertexVelocities) EXPECT_EQ(v, Vector3::zero()) << "force 0 changes nothing";
  deformer->AddDeformingForce({0, 0, 0}, 10);
  // Force falls off as force / (1 + distance squared), so the divisor is 1 at the point itself.
  // The zero here comes from the missing direction, not from the falloff.
  EXPECT_EQ(deformer->vertexVelocities[0], Vector3::zero()) << "a vertex at the point has no direction";
  // Vertex 1 is 1 away: half the force, along +x, for 0.1 s.
  EXPECT_NEAR(deformer->vertexVelocities[1].x, 10 / 2.0f * 0.1f, 1e-5f);
  const float diagonal = 10 / 3.0f * 0.1f;  // distance squared 2
  EXPECT_NEAR(deformer->vertexVelocities[3].magnitude(), diagonal, 1e-5f);
}

TEST_F(MeshDeformerTest, ScaleWeighsTheSpringAndShortensTheMove) {
  go->transform()->SetLocalScale({2, 2, 2});
  Start();
  deformer->displacedVertices[1].x += 0.1f;
  const float dt = 0.02f;
  engine->RunFrame(dt);
  // Spring first, then damping: 0.1 * 2 * 20 * 0.02 gives -0.08, and the factor 1 - 5 * 0.02 = 0.9
  // makes it -0.072. The offset then changes by -0.072 * 0.02 / 2, to 0.09928.
  const float v = (0 - 0.1f * 2 * 20 * dt) * (1 - 5 * dt);
  EXPECT_NEAR(deformer->vertexVelocities[1].x, v, 1e-6f);
  EXPECT_NEAR(Offset(1), 0.1f + v * dt / 2, 1e-6f);
}

TEST_F(MeshDeformerTest, LongFramesAndFlatObjectsStayCalm) {
  Start();
  deformer->displacedVertices[1].x += 0.1f;
  // 1 - 5 * 0.25 is -0.25, which would flip the velocity. The factor has to stop at 0, so the
  // velocity is exactly zero and the vertex stays put.
  engine->RunFrame(0.25);  // damping x frame time above 1
  EXPECT_LE(std::fabs(Offset(1)), 0.1f + 1e-6f) << "the wobble does not grow";
  EXPECT_EQ(deformer->vertexVelocities[1], Vector3::zero());

  // The move is divided by the scale, so a zero scale would yield NaN. The expected 0.2 is the 0.1
  // left from the long frame plus the 0.1 added next.
  go->transform()->SetLocalScale({0, 1, 1});
  deformer->displacedVertices[1].x += 0.1f;
  engine->RunFrames(5, 0.02);
  for (const Vector3& v : deformer->displacedVertices) EXPECT_FALSE(std::isnan(v.x));
  EXPECT_NEAR(Offset(1), 0.2f, 1e-6f) << "a flat object leaves the mesh as it is";
}

TEST_F(MeshDeformerTest, NormalsFollowOnlyWhenAsked) {
  deformer->recalculateNormals = false;
  // These normals are wrong for a square lying in the xz plane on purpose: a recalculation would
  // turn them toward the y axis, so it cannot go unnoticed.
  mesh->SetNormals({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}});
  Start();
  deformer->displacedVertices[3].y += 0.5f;
  engine->RunFrames(3, 0.02);
  eng::Mesh* own = go->GetComponent<eng::MeshFilter>()->mesh();
  EXPECT_EQ(own->normals()[0], Vector3(0, 0, 1)) << "left as they were at the start";
  deformer->recalculateNormals = true;
  engine->RunFrame(0.02);
  EXPECT_NE(own->normals()[0], Vector3(0, 0, 1));
}

TEST_F(MeshDeformerTest, ResetKeepsTheShapeReachedAsTheNewRest) {
  Start();
  deformer->displacedVertices[1].x += 0.1f;
  engine->RunFrame(0.02);
  const float reached = deformer->displacedVertices[1].x;
  deformer->Reset();
  EXPECT_NEAR(deformer->originalVertices[1].x, reached, 1e-7f);
  EXPECT_EQ(deformer->vertexVelocities[1], Vector3::zero());
  engine->RunFrames(10, 0.02);
  EXPECT_NEAR(deformer->displacedVertices[1].x, reached, 1e-7f);
}

TEST_F(MeshDeformerTest, AddsAMeshFilterWhenMissing) {
  eng::GameObject* bare = eng::GameObject::Create("bare");
  // No frame is run before the check, so the filter must be there as soon as AddComponent returns.
  bare->AddComponent<MeshDeformer>();
  EXPECT_NE(bare->GetComponent<eng::MeshFilter>(), nullptr);
}

// A creature that only says what it was asked.
class Dummy : public BaseCreature {
 public:
  void RemoveSelf() override {}
  void KillSelf() override { SetIsAlive(false); }
  void HandleDamage(double, const std::string&, IAttackable*, EnumDamageType, int) override { SetIsLaydown(true); }
  void Death() override {}
  void Rec() override {}
};

TEST(BaseCreatureTest, StartsAliveStandingAndVulnerable) {
  Dummy d;
  EXPECT_TRUE(d.IsAlive());
  EXPECT_FALSE(d.IsLaydown());
  EXPECT_FALSE(d.IsInvincible());
  EXPECT_FALSE(d.IsInAir());
  EXPECT_EQ(d.CurAtkableTarget(), nullptr);
  EXPECT_TRUE(d.TargetsInAtk().empty());
  EXPECT_TRUE(d.enable);
  EXPECT_FALSE(d.needUpdate);
  IHitable& hit = d;
  // Called through the interface, so a change of state proves that the call reaches the creature's
  // own override.
  hit.HandleDamage(3, "", &d, EnumDamageType::KNormal, 0);
  EXPECT_TRUE(d.IsLaydown());
}

}  // namespace
}  // namespace Kel
