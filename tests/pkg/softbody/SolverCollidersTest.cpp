#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/pkg/softbody/SolverFixture.h"

namespace pkg::softbody::testing {
namespace {

class SolverCollidersTest : public SolverFixture {
 protected:
  // The push a ball of 2.5 cm (or `radius`) gets moving from `from` to `to` this substep.
  static Vector3 Collide(const Vector3& from, const Vector3& to, bool& touched, float radius = 0.025f) {
    SolverColliders colliders;
    return Collide(colliders, from, to, touched, radius);
  }
  // The same through colliders kept from earlier steps, gathered again first as a step does.
  static Vector3 Collide(SolverColliders& colliders, const Vector3& from, const Vector3& to, bool& touched,
                         float radius = 0.025f) {
    eng::Bounds region;
    region.SetMinMax(Vector3::Min(from, to), Vector3::Max(from, to));
    colliders.Gather(eng::Matrix4x4::identity(), region, ~0, nullptr, radius + (to - from).magnitude());
    Vector3 x = to;
    SolverColliders::Push push;
    colliders.Collide(x, from, radius, push);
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

// The fan round a lathed mesh's pole ends in needles: two corners a hair apart, whose normal
// is mostly rounding. A ball beside one is pushed off its edge as off any other.
TEST_F(SolverCollidersTest, ANeedleAtAPolePushesLikeItsEdge) {
  const Vector3 a(0.0388811f, -0.497592f, -0.0298345f), b(-3.46786e-08f, -0.5f, 2.66098e-08f),
      c(-3.09086e-08f, -0.5f, 3.09086e-08f);
  auto needle = std::make_shared<eng::Mesh>();
  needle->SetVertices({a, b, c});
  needle->SetTriangles({0, 1, 2}, 0);
  eng::GameObject::Create("pole")->AddComponent<eng::MeshCollider>()->SetSharedMesh(needle.get());
  bool touched = false;
  const Vector3 x =
      Collide({0.0185704f, -0.474482f, -0.020476f}, {0.0205753f, -0.478905f, -0.0148874f}, touched, 0.02f);
  EXPECT_TRUE(touched);
  const Vector3 ab = b - a;
  const Vector3 onEdge = a + ab * std::clamp(Vector3::Dot(x - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
  EXPECT_GE((x - onEdge).magnitude(), 0.02f - 1e-6f) << x;
}

// Shapes kept from one step to the next stand only while what they came from stays: a wall
// that moved, a mesh that changed and a collider added are met where they are now.
TEST_F(SolverCollidersTest, KeptShapesFollowTheirColliders) {
  SolverColliders colliders;
  eng::GameObject* wall = eng::GameObject::Create("wall");
  wall->AddComponent<eng::BoxCollider>()->SetSize({0.02f, 1, 1});
  auto quad = std::make_shared<eng::Mesh>();
  quad->SetVertices({{-1, -2, -1}, {-1, -2, 1}, {1, -2, 1}, {1, -2, -1}});
  quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
  eng::GameObject::Create("ground")->AddComponent<eng::MeshCollider>()->SetSharedMesh(quad.get());
  bool touched = false;
  EXPECT_NEAR(Collide(colliders, {-0.1f, 0, 0}, {-0.02f, 0, 0}, touched).x, -0.035f, 1e-4f);
  EXPECT_NEAR(Collide(colliders, {0.3f, -1.9f, 0.5f}, {0.3f, -2.1f, 0.5f}, touched).y, -1.975f, 1e-4f);

  wall->transform()->SetPosition({0.3f, 0, 0});
  EXPECT_NEAR(Collide(colliders, {-0.1f, 0, 0}, {-0.02f, 0, 0}, touched).x, -0.02f, 1e-6f);
  EXPECT_FALSE(touched);
  EXPECT_NEAR(Collide(colliders, {0.2f, 0, 0}, {0.28f, 0, 0}, touched).x, 0.265f, 1e-4f);

  quad->SetVertices({{-1, -1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, -1, -1}});
  EXPECT_NEAR(Collide(colliders, {0.3f, -1.9f, 0.5f}, {0.3f, -2.1f, 0.5f}, touched).y, -2.1f, 1e-6f);
  EXPECT_FALSE(touched);
  EXPECT_NEAR(Collide(colliders, {0.3f, -0.9f, 0.5f}, {0.3f, -1.1f, 0.5f}, touched).y, -0.975f, 1e-4f);

  eng::GameObject* post = eng::GameObject::Create("post");
  post->transform()->SetPosition({-0.3f, 0, 0});
  post->AddComponent<eng::BoxCollider>()->SetSize({0.02f, 1, 1});
  EXPECT_NEAR(Collide(colliders, {-0.5f, 0, 0}, {-0.32f, 0, 0}, touched).x, -0.335f, 1e-4f);
  EXPECT_GE(colliders.rebuildCount(), 3);
}

}  // namespace
}  // namespace pkg::softbody::testing
