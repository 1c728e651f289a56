#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace pkg::softbody::testing {
namespace {

class SolverCollidersTest : public SolverFixture {
 protected:
  // The push a ball of 2.5 cm gets moving from `from` to `to` this substep.
  Vector3 Collide(const Vector3& from, const Vector3& to, bool& touched) {
    SolverColliders colliders;
    eng::Bounds region;
    region.SetMinMax(Vector3::Min(from, to), Vector3::Max(from, to));
    colliders.Gather(eng::Matrix4x4::identity(), region, ~0, nullptr, 0.025f + (to - from).magnitude());
    Vector3 x = to;
    SolverColliders::Push push;
    colliders.Collide(x, from, 0.025f, push);
    touched = push.touched;
    return x;
  }
};

struct PushCase {
  const char* name;
  Vector3 from, to;
  bool touched;
  Vector3 expected;
};

// A 2 cm thin wall at x = 0 (a box collider), a ball of radius 0.5 at y = 2, a capsule along
// x at z = 2, a ground quad at y = -2 made of two mesh triangles facing up.
TEST_F(SolverCollidersTest, ParticlesArePushedBackToTheSideTheyCameFrom) {
  eng::GameObject* wall = eng::GameObject::Create("wall");
  wall->AddComponent<eng::BoxCollider>()->SetSize({0.02f, 1, 1});
  eng::GameObject* ball = eng::GameObject::Create("ball");
  ball->transform()->SetPosition({0, 2, 0});
  ball->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
  eng::GameObject* rod = eng::GameObject::Create("rod");
  rod->transform()->SetPosition({0, 0, 2});
  auto* capsule = rod->AddComponent<eng::CapsuleCollider>();
  capsule->SetRadius(0.1f);
  capsule->SetHeight(1);
  capsule->SetDirection(0);
  auto quad = std::make_shared<eng::Mesh>();
  quad->SetVertices({{-1, -2, -1}, {-1, -2, 1}, {1, -2, 1}, {1, -2, -1}});
  quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  eng::GameObject* ground = eng::GameObject::Create("ground");
  ground->AddComponent<eng::MeshCollider>()->SetSharedMesh(quad.get());
  const PushCase cases[] = {
      {"free flight", {-0.5f, 0, 0}, {-0.4f, 0, 0}, false, {-0.4f, 0, 0}},
      {"into the wall's face", {-0.1f, 0, 0}, {-0.02f, 0, 0}, true, {-0.035f, 0, 0}},
      {"through the thin wall in one substep", {-0.1f, 0.1f, 0}, {0.1f, 0.1f, 0}, true, {-0.035f, 0.1f, 0}},
      {"resting against it, pushed past its middle", {-0.035f, 0, 0}, {0.005f, 0, 0}, true, {-0.035f, 0, 0}},
      {"into the ball", {0, 1.4f, 0}, {0, 1.6f, 0}, true, {0, 1.475f, 0}},
      {"into the capsule's side", {0.2f, 0, 1.7f}, {0.2f, 0, 1.95f}, true, {0.2f, 0, 1.875f}},
      {"through the ground's face", {0.3f, -1.9f, 0.5f}, {0.3f, -2.1f, 0.5f}, true, {0.3f, -1.975f, 0.5f}},
      {"through the edge two faces share", {0.3f, -1.9f, 0.3f}, {0.3f, -2.1f, 0.3f}, true, {0.3f, -1.975f, 0.3f}},
      {"under the ground stays under", {0.3f, -2.1f, 0.3f}, {0.3f, -2.01f, 0.3f}, true, {0.3f, -2.025f, 0.3f}},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    bool touched = false;
    const Vector3 x = Collide(c.from, c.to, touched);
    EXPECT_EQ(touched, c.touched);
    EXPECT_NEAR((x - c.expected).magnitude(), 0, 1e-4f) << x;
  }
}

}  // namespace
}  // namespace pkg::softbody::testing
