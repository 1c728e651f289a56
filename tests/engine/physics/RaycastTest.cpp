/*
 * Tests physics queries against box, sphere and capsule colliders: single rays, rays that collect
 * several hits, sphere overlaps and searches of a region. Colliders are placed with the fixture's
 * helpers or MakeShape, then queried through the static Physics calls, or through PhysicsWorld for
 * the region search. Other tests vary what a query may see, through layers, the trigger setting
 * and the enabled state. Settings belong to the current engine, which one test shows by nesting a
 * second one.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::testing {
namespace {

class RaycastTest : public PhysicsFixture {};

struct ShapeCase {
  const char* name;
  Vector3 origin, direction;
  bool hit;
  Vector3 point, normal;
  float distance;
};

// Each primitive placed at (0, 0, 5), with a rotation or scale where the case says so.
Collider* MakeShape(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetPosition({0, 0, 5});
  // rfind with position 0 is a prefix test, so "box-turned" builds a box and the full name then
  // picks the variation. A name that starts with neither "box" nor "sphere" yields a capsule.
  if (name.rfind("box", 0) == 0) {
    auto* b = go->AddComponent<BoxCollider>();
    b->SetSize({2, 2, 2});
    if (name == "box-turned") go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    if (name == "box-scaled") go->transform()->SetLocalScale({1, 3, 1});
    return b;
  }
  if (name.rfind("sphere", 0) == 0) {
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(1);
    if (name == "sphere-scaled") go->transform()->SetLocalScale({0.5f, 2, 0.5f});  // largest axis wins
    return s;
  }
  auto* c = go->AddComponent<CapsuleCollider>();
  c->SetRadius(0.5f);
  // Height includes the caps: 3 in total puts the tips 1.5 from the centre, and with radius 0.5
  // the straight part runs from -1 to 1.
  c->SetHeight(3);
  if (name == "capsule-x") c->SetDirection(0);
  return c;
}

TEST_F(RaycastTest, EveryPrimitiveAnswersPointNormalAndDistance) {
  const float s2 = std::sqrt(2.0f);
  // In the turned box the nearest corner edge is at z = 5 - s2, and moving 0.2 sideways sets the
  // face back by 0.2, hence 5.2 - s2. The scaled box has half height 1 * 3, so from y = 10 the ray
  // travels 7. At height 0.6 the unit sphere is sqrt(1 - 0.36) = 0.8 deep, which puts the hit at z
  // = 4.2. The scaled sphere takes factor 2, so its surface is met at x = 2.
  const ShapeCase cases[] = {
      {"box", {0, 0, 0}, {0, 0, 1}, true, {0, 0, 4}, {0, 0, -1}, 4},
      {"box", {0, 5, 5}, {0, -1, 0}, true, {0, 1, 5}, {0, 1, 0}, 4},
      {"box", {3, 0, 0}, {0, 0, 1}, false, {}, {}, 0},
      {"box", {0, 0, 5}, {0, 0, 1}, false, {}, {}, 0},  // starts inside
      {"box-turned", {0.2f, 0, 0}, {0, 0, 1}, true, {0.2f, 0, 5.2f - s2}, {1 / s2, 0, -1 / s2}, 5.2f - s2},
      {"box-scaled", {0, 10, 5}, {0, -1, 0}, true, {0, 3, 5}, {0, 1, 0}, 7},
      {"sphere", {0, 0, 0}, {0, 0, 1}, true, {0, 0, 4}, {0, 0, -1}, 4},
      {"sphere", {0, 0.6f, 0}, {0, 0, 1}, true, {0, 0.6f, 5 - 0.8f}, {0, 0.6f, -0.8f}, 4.2f},
      {"sphere", {0, 0, 10}, {0, 0, 1}, false, {}, {}, 0},  // points away
      {"sphere-scaled", {5, 0, 5}, {-1, 0, 0}, true, {2, 0, 5}, {1, 0, 0}, 3},
      {"capsule", {0, 5, 5}, {0, -1, 0}, true, {0, 1.5f, 5}, {0, 1, 0}, 3.5f},
      {"capsule", {-5, 0.5f, 5}, {1, 0, 0}, true, {-0.5f, 0.5f, 5}, {-1, 0, 0}, 4.5f},
      {"capsule-x", {0, 5, 5}, {0, -1, 0}, true, {0, 0.5f, 5}, {0, 1, 0}, 4.5f},
      {"capsule-x", {-5, 0, 5}, {1, 0, 0}, true, {-1.5f, 0, 5}, {-1, 0, 0}, 3.5f},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " from " + c.origin.ToString());
    Collider* collider = MakeShape(c.name);
    RaycastHit hit;
    const bool got = Physics::Raycast(c.origin, c.direction, hit, 100.0f);
    ASSERT_EQ(got, c.hit);
    if (c.hit) {
      EXPECT_EQ(hit.collider.get(), collider);
      EXPECT_NEAR((hit.point - c.point).magnitude(), 0, 1e-4f) << hit.point;
      if (c.distance > 0) {
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0, 1e-4f) << hit.normal;
      }
      // Primitives have no triangles, and -1 says so; 0 would be a valid index on a mesh.
      EXPECT_EQ(hit.triangleIndex, -1);
    }
    // Each case builds its shape at the same spot, so a leftover would be hit in place of the next
    // one.
    Object::DestroyImmediate(collider->gameObject());
  }
}

TEST_F(RaycastTest, CapsuleSideHitLandsOnTheCap) {
  // Through the upper cap: the centre of the cap is (0, 1, 5), radius 0.5.
  Collider* c = MakeShape("capsule");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 1.3f, 0), Vector3(0, 0, 1), hit));
  // The ray passes 0.3 above the cap's centre, where the cap is sqrt(0.25 - 0.09) = 0.4 deep. The
  // normal is (0, 0.3, -0.4) divided by the radius.
  EXPECT_NEAR(hit.point.z, 5 - 0.4f, 1e-4f);
  EXPECT_NEAR((hit.normal - Vector3(0, 0.6f, -0.8f)).magnitude(), 0, 1e-4f);
  EXPECT_EQ(hit.collider.get(), c);
}

TEST_F(RaycastTest, DistanceLimitAndNearestFirst) {
  Box({0, 0, 5}, {1, 1, 1}, "near");
  Box({0, 0, 10}, {1, 1, 1}, "far");
  RaycastHit hit;
  // The near box starts at z = 4.5. A limit of 4.4 falls short of it, while a limit of exactly 4.5
  // still counts as a hit.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 4.4f));
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 4.5f));
  EXPECT_EQ(hit.collider->gameObject()->name(), "near");
  // RaycastAll goes on past the first collider and returns the hits sorted by distance; the far
  // box's face is at z = 9.5.
  auto all = Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject()->name(), "near");
  EXPECT_EQ(all[1].collider->gameObject()->name(), "far");
  EXPECT_NEAR(all[1].distance, 9.5f, 1e-5f);
}

TEST_F(RaycastTest, LayerMasksChooseWhatTheRaySees) {
  LayerMask::SetLayerName(8, "Toy");
  BoxCollider* near = Box({0, 0, 5}, {1, 1, 1}, "near");
  Box({0, 0, 10}, {1, 1, 1}, "far");
  near->gameObject()->SetLayer(LayerMask::NameToLayer("Toy"));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, LayerMask::GetMask({"Toy"})));
  EXPECT_EQ(hit.collider->gameObject()->name(), "near");
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, LayerMask::GetMask({"Default"})));
  EXPECT_EQ(hit.collider->gameObject()->name(), "far");
  // An empty mask selects no layer, so even a ray with two boxes in its path misses.
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, 0));

  // "Ignore Raycast" is left out of the default mask but reachable by name.
  near->gameObject()->SetLayer(2);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "far");
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100, Physics::kAllLayers));
  EXPECT_EQ(hit.collider->gameObject()->name(), "near");
}

TEST_F(RaycastTest, LayerNames) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
  // A name without a layer adds no bit, so a misspelt one narrows the mask silently.
  EXPECT_EQ(LayerMask::GetMask({"Water", "UI", "nothing"}), (1 << 4) | (1 << 5));
  LayerMask::SetLayerName(31, "Top");
  // Layer 31 takes the top bit of the int. The mask is then a negative number but still selects
  // just that layer, so masks must not be tested with > 0.
  EXPECT_EQ(LayerMask::GetMask({"Top"}), 1 << 31);
  EXPECT_EQ(LayerMask::LayerToName(31), "Top");
  LayerMask::ResetLayerNames();
  EXPECT_EQ(LayerMask::NameToLayer("Top"), -1);
  // A number beyond the 32 bits of the mask gives an empty name rather than an error.
  EXPECT_EQ(LayerMask::LayerToName(40), "");
}

TEST_F(RaycastTest, TriggersFollowTheQuerySetting) {
  BoxCollider* trigger = Box({0, 0, 5}, {1, 1, 1}, "trigger");
  trigger->SetIsTrigger(true);
  Box({0, 0, 10}, {1, 1, 1}, "solid");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "trigger");
  // Ignore passes over the trigger for this call alone, while the engine-wide setting still lets
  // triggers be hit.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), hit, 100, Physics::kAllLayers,
                               QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.collider->gameObject()->name(), "solid");
  Physics::SetQueriesHitTriggers(false);
  ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "solid");
  // The override works the other way too: Collide finds the trigger although the setting is now
  // off. Calls that pass no value follow the setting.
  ASSERT_TRUE(Physics::Raycast(Ray(Vector3::zero(), Vector3::forward()), hit, 100, Physics::kAllLayers,
                               QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.collider->gameObject()->name(), "trigger");
}

TEST_F(RaycastTest, DisabledOrInactiveCollidersAreNotHit) {
  BoxCollider* box = Box({0, 0, 5}, {1, 1, 1});
  box->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
  box->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
  box->gameObject()->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
  // The object is made active again first, so that the miss after it can only come from its
  // destruction.
  box->gameObject()->SetActive(true);
  Object::DestroyImmediate(box->gameObject());
  EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward()));
}

TEST_F(RaycastTest, SettingsBelongToOneEngine) {
  Physics::SetGravity({0, -1, 0});
  Physics::SetQueriesHitTriggers(false);
  {
    // Constructing a second engine makes it the current one, so the static calls now read its
    // untouched defaults. When it goes out of scope, the fixture's engine answers again with the
    // values set above.
    Engine other;
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    EXPECT_TRUE(Physics::queriesHitTriggers());
  }
  EXPECT_EQ(Physics::gravity(), Vector3(0, -1, 0));
}

TEST_F(RaycastTest, OverlapSphereFindsTouchingColliders) {
  Box({0, 0, 0}, {1, 1, 1}, "box");
  Sphere({3, 0, 0}, 0.5f, "ball");
  CapsuleCollider* cap = GameObject::Create("cap")->AddComponent<CapsuleCollider>();
  // Unlike the helpers, this moves the object after its collider was added, so the overlap query
  // has to follow the transform.
  cap->transform()->SetPosition({0, 0, 3});
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->name());
    // Sorting lets the lists be compared without relying on the order in which the query returns
    // colliders.
    std::sort(out.begin(), out.end());
    return out;
  };
  // The centre is 1.0 from the box face at x = 0.5 and 1.0 from the ball's surface at x = 2.5, so
  // radius 1.05 reaches both.
  EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1.05f)), (std::vector<std::string>{"ball", "box"}));
  // The nearest point of the box is its edge at (0.5, 0.5), 0.424 away and within 0.5. From (1.2,
  // 1.2) the same edge is 0.99 away, out of reach.
  EXPECT_EQ(names(Physics::OverlapSphere({0.8f, 0.8f, 0}, 0.5f)), (std::vector<std::string>{"box"}));
  EXPECT_EQ(names(Physics::OverlapSphere({1.2f, 1.2f, 0}, 0.5f)), (std::vector<std::string>{}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 1.5f}, 1.05f)), (std::vector<std::string>{"box", "cap"}));
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), (std::vector<std::string>{"box"})) << "inside counts";
}

TEST_F(RaycastTest, CollidersInBoundsIsABroadTestByLayerAndTrigger) {
  Box({0, 0, 0}, {1, 1, 1}, "box");
  Sphere({3, 0, 0}, 0.5f, "ball")->SetIsTrigger(true);
  Box({0, 5, 0}, {1, 1, 1}, "far");
  Box({0, 0, 2}, {1, 1, 1}, "hidden")->gameObject()->SetLayer(4);
  Box({0, -2, 0}, {1, 1, 1}, "off")->SetEnabled(false);
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject()->name());
    std::sort(out.begin(), out.end());
    return out;
  };
  PhysicsWorld& world = PhysicsWorld::Get();
  const Bounds region({1.5f, 0, 1}, {5, 3, 3});
  // The last argument says whether triggers are included, so the ball is left out here. The
  // disabled "off" box and the "far" box, which starts at y = 4.5, appear in none of the results.
  EXPECT_EQ(names(world.CollidersInBounds(region, Physics::kAllLayers, false)),
            (std::vector<std::string>{"box", "hidden"}));
  EXPECT_EQ(names(world.CollidersInBounds(region, Physics::kAllLayers, true)),
            (std::vector<std::string>{"ball", "box", "hidden"}));
  // Clearing bit 4 drops "hidden", the one collider on that layer.
  EXPECT_EQ(names(world.CollidersInBounds(region, ~(1 << 4), true)), (std::vector<std::string>{"ball", "box"}));
}

}  // namespace
}  // namespace eng::testing
