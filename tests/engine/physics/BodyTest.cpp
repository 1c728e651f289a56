/*
 * Drops, pushes and collides rigid bodies in a running engine and checks their motion and the
 * contact callbacks they cause. Each frame advances physics by one step of 0.02 s, so frame counts
 * stand for simulated time: 50 frames are one second. Box, Sphere and Floor come from the fixture,
 * and Ball adds a Rigidbody to a sphere. ContactLog is attached to either side of a contact and
 * turns callbacks into text lines, so a test can compare their order and their partners in one go.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::testing {
namespace {

constexpr double kStep = 0.02;  // one fixed step per frame

// Writes every contact callback as "<event> <other object>".
class ContactLog : public Behaviour {
  ENG_TYPE(ContactLog, Behaviour)
 public:
  std::vector<std::string> lines;
  // Written on enter only, so the stays that follow do not overwrite the values of the impact.
  Collision lastCollision;
  void OnTriggerEnter(Collider* other) override { lines.push_back("trigger enter " + other->gameObject()->name()); }
  void OnTriggerStay(Collider* other) override { Note("trigger stay " + other->gameObject()->name()); }
  void OnTriggerExit(Collider* other) override { lines.push_back("trigger exit " + other->gameObject()->name()); }
  void OnCollisionEnter(const Collision& c) override {
    lines.push_back("collision enter " + c.gameObject()->name());
    lastCollision = c;
  }
  void OnCollisionStay(const Collision& c) override { Note("collision stay " + c.gameObject()->name()); }
  void OnCollisionExit(const Collision& c) override { lines.push_back("collision exit " + c.gameObject()->name()); }

 private:
  // Stays repeat every step; one line per run of them.
  void Note(const std::string& line) {
    // Only the latest line is compared. Enter, stay, stay, exit becomes three lines, but stays of
    // two objects that alternate would still be written each time.
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }
};
ENG_REGISTER(ContactLog) {}

class BodyTest : public PhysicsFixture {
 protected:
  // The body goes on the same object as the collider; its mass and gravity setting are left at
  // their defaults.
  Rigidbody* Ball(const Vector3& at, float radius = 0.5f, const char* name = "ball") {
    SphereCollider* s = Sphere(at, radius, name);
    return s->gameObject()->AddComponent<Rigidbody>();
  }
};

TEST_F(BodyTest, FreeFallFollowsGravity) {
  Rigidbody* body = Ball({0, 100, 0});
  engine.RunFrames(50, kStep);  // one second
  // One second of gravity gives 9.81 m/s whatever the step size, but the distance depends on it:
  // 1275 * 0.0004 * 9.81 is about 5.003 m here, against 4.905 m for a continuous fall.
  EXPECT_NEAR(body->velocity().y, -9.81f, 1e-3f);
  // Velocity first, then position: the drop after n steps is g dt^2 n(n+1)/2.
  EXPECT_NEAR(body->position().y, 100 - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
  body->SetUseGravity(false);
  // Setting the velocity replaces the fall gathered so far. With gravity off it must then stay at
  // 1 for a whole second, so nothing slows the body by default.
  body->SetVelocity({1, 0, 0});
  engine.RunFrames(50, kStep);
  EXPECT_NEAR(body->velocity().y, 0, 1e-6f);
  EXPECT_NEAR(body->velocity().x, 1, 1e-6f);
}

TEST_F(BodyTest, ForcesImpulsesAndKinematicBodies) {
  Rigidbody* body = Ball({0, 0, 0});
  body->SetUseGravity(false);
  body->SetMass(2);
  // Impulse divides by mass: 4 / 2 = 2 m/s, visible before any step has run.
  body->AddForce({4, 0, 0}, ForceMode::Impulse);
  EXPECT_EQ(body->velocity(), Vector3(2, 0, 0)) << "an impulse acts at once";
  body->AddForce({0, 0, 0}, ForceMode::VelocityChange);
  // Without a mode the push is a force, which is collected and applied by the next step: 10 / 2 =
  // 5 m/s^2, times 0.02 s gives 0.1 m/s.
  body->AddForce({0, 10, 0});  // 5 m/s^2 for one step
  EXPECT_EQ(body->velocity(), Vector3(2, 0, 0)) << "a force waits for the step";
  engine.RunFrame(kStep);
  EXPECT_NEAR(body->velocity().y, 5 * 0.02f, 1e-5f);
  engine.RunFrame(kStep);
  EXPECT_NEAR(body->velocity().y, 5 * 0.02f, 1e-5f) << "a force is spent by one step";

  // The body was still moving at 2 m/s; once kinematic it must neither coast on nor react to an
  // impulse.
  body->SetIsKinematic(true);
  const Vector3 at = body->position();
  body->AddForce({0, 100, 0}, ForceMode::Impulse);
  engine.RunFrames(10, kStep);
  EXPECT_EQ(body->position(), at);
}

TEST_F(BodyTest, ExplosionPushesAwayAndFallsOffWithDistance) {
  Rigidbody* near = Ball({1, 0, 0}, 0.1f, "near");
  Rigidbody* far = Ball({3, 0, 0}, 0.1f, "far");
  Rigidbody* outside = Ball({5, 0, 0}, 0.1f, "outside");
  // The push fades evenly with distance: 1 - 1/4 = 0.75 and 1 - 3/4 = 0.25 of 10, and nothing
  // beyond the radius of 4. Distance counts to the body's centre; measured to the surface, the
  // near ball would get 0.775.
  for (Rigidbody* b : {near, far, outside}) b->AddExplosionForce(10, Vector3::zero(), 4, 0, ForceMode::Impulse);
  EXPECT_NEAR(near->velocity().x, 10 * 0.75f, 1e-4f);
  EXPECT_NEAR(far->velocity().x, 10 * 0.25f, 1e-4f);
  EXPECT_EQ(outside->velocity(), Vector3::zero());
  Rigidbody* lifted = Ball({1, 0, 0}, 0.1f, "lifted");
  // The ball lies level with the explosion, so without the modifier the push would have no y part
  // at all.
  lifted->AddExplosionForce(10, Vector3::zero(), 4, 1, ForceMode::Impulse);
  EXPECT_GT(lifted->velocity().y, 0) << "the upwards modifier lifts the push";
}

TEST_F(BodyTest, ShapesDroppedOnTheFloorComeToRest) {
  Floor();
  Rigidbody* ball = Ball({-3, 2, 0});
  BoxCollider* crate = Box({0, 3, 0}, {1, 1, 1}, "crate");
  Rigidbody* crateBody = crate->gameObject()->AddComponent<Rigidbody>();
  CapsuleCollider* pill = GameObject::Create("pill")->AddComponent<CapsuleCollider>();
  pill->transform()->SetPosition({3, 2, 0});
  // Lying along x, the capsule rests on its side, its centre one radius above the floor like the
  // ball's.
  pill->SetDirection(0);  // lying down
  Rigidbody* pillBody = pill->gameObject()->AddComponent<Rigidbody>();
  engine.RunFrames(150, kStep);
  EXPECT_NEAR(ball->position().y, 0.5f, 0.01f);
  EXPECT_NEAR(crateBody->position().y, 0.5f, 0.01f);
  EXPECT_NEAR(pillBody->position().y, 0.5f, 0.01f);
  for (Rigidbody* b : {ball, crateBody, pillBody}) EXPECT_LT(b->velocity().magnitude(), 0.25f);
  // The later height is compared with this one rather than with 0.5, so two more seconds may not
  // add even a slow sinking or jitter above 1 mm.
  const float restY = ball->position().y;
  engine.RunFrames(100, kStep);
  EXPECT_NEAR(ball->position().y, restY, 1e-3f) << "resting bodies stay put";
}

TEST_F(BodyTest, ThrownObjectLandsAndSlidesToAStop) {
  Floor();
  Rigidbody* toy = Ball({0, 1, 0}, 0.25f, "toy");
  toy->SetVelocity({4, 3, 0});
  engine.RunFrames(250, kStep);
  EXPECT_NEAR(toy->position().y, 0.25f, 0.01f);
  // Starting 0.75 m above its resting height, the ball flies for about 0.8 s and some 3.2 m, so it
  // passes 2 m before friction plays a part.
  EXPECT_GT(toy->position().x, 2.0f) << "it flew before landing";
  EXPECT_LT(toy->velocity().magnitude(), 0.05f) << "friction stops the slide";
}

TEST_F(BodyTest, StackedBoxesRestOnEachOther) {
  Floor();
  Rigidbody* lower = Box({0, 0.5f, 0}, {1, 1, 1}, "lower")->gameObject()->AddComponent<Rigidbody>();
  // Starts 0.1 m above its resting place and 0.2 m to the side, so it has to land and still keep
  // its centre over the lower box. Its tolerance is wider because the errors of both contacts add
  // up.
  Rigidbody* upper = Box({0.2f, 1.6f, 0}, {1, 1, 1}, "upper")->gameObject()->AddComponent<Rigidbody>();
  engine.RunFrames(150, kStep);
  EXPECT_NEAR(lower->position().y, 0.5f, 0.02f);
  EXPECT_NEAR(upper->position().y, 1.5f, 0.03f);
}

TEST_F(BodyTest, BouncyBallBouncesAndSlowOnesDoNot) {
  Floor()->SetBounciness(1);
  Rigidbody* ball = Ball({0, 3, 0});
  ball->gameObject()->GetComponent<SphereCollider>()->SetBounciness(1);
  float highest = 0;
  bool landed = false;
  for (int i = 0; i < 100; ++i) {
    engine.RunFrame(kStep);
    if (ball->position().y < 0.6f) landed = true;
    // Heights count only after landing; otherwise the starting height of 3 m would pass the check
    // by itself. Falling 2.5 m takes about 0.71 s, so the climb back fits into the 2 s of the
    // loop.
    if (landed) highest = std::max(highest, ball->position().y);
  }
  EXPECT_GT(highest, 2.0f) << "a full bounce climbs back most of the way";
}

TEST_F(BodyTest, TriggersReportEnterStayAndExit) {
  BoxCollider* zone = Box({0, 0, 0}, {2, 2, 2}, "zone");
  zone->SetIsTrigger(true);
  auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
  Rigidbody* ball = Ball({-3, 0, 0});
  ball->SetUseGravity(false);
  ball->SetVelocity({5, 0, 0});
  auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
  engine.RunFrames(70, kStep);  // 7 m: through the zone and out
  // Contact begins with the ball's centre at x = -1.5 and ends at 1.5. The many stays in between
  // shrink to one line in the log, and both sides must report the same sequence.
  EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"trigger enter ball", "trigger stay ball", "trigger exit ball"}));
  EXPECT_EQ(ballLog->lines, (std::vector<std::string>{"trigger enter zone", "trigger stay zone", "trigger exit zone"}));
  EXPECT_GT(ball->position().x, 3.9f) << "a trigger does not stop the body";
}

TEST_F(BodyTest, TriggerWithoutAnyBodyReportsNothing) {
  BoxCollider* zone = Box({0, 0, 0}, {2, 2, 2}, "zone");
  zone->SetIsTrigger(true);
  auto* log = zone->gameObject()->AddComponent<ContactLog>();
  // It overlaps the zone from the start, but neither object has a Rigidbody, and a trigger pair
  // needs at least one.
  Sphere({0, 0, 0}, 0.5f, "static");
  engine.RunFrames(5, kStep);
  EXPECT_TRUE(log->lines.empty());
}

TEST_F(BodyTest, LandingReportsCollisionWithImpactAndNormal) {
  BoxCollider* floor = Floor();
  auto* floorLog = floor->gameObject()->AddComponent<ContactLog>();
  Rigidbody* ball = Ball({0, 2, 0});
  auto* ballLog = ball->gameObject()->AddComponent<ContactLog>();
  engine.RunFrames(60, kStep);
  ASSERT_FALSE(ballLog->lines.empty());
  EXPECT_EQ(ballLog->lines[0], "collision enter floor");
  EXPECT_EQ(floorLog->lines[0], "collision enter ball");
  const Collision& hit = ballLog->lastCollision;
  // The ball falls 1.5 m, from 2 to its resting height of 0.5, and arrives at about 5.4 m/s. Seen
  // from the ball the value is positive, because the floor approaches from below.
  EXPECT_NEAR(hit.relativeVelocity.y, std::sqrt(2 * 9.81f * 1.5f), 0.3f) << "the floor comes up at the ball at its falling speed";
  ASSERT_EQ(hit.contactCount(), 1);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1, 1e-3f) << "the normal points away from the floor";
  EXPECT_GT(hit.impulse.y, 0);
  // Each side is told about the other: the floor's report names the ball's body, and its normal is
  // the opposite of the one the ball received.
  EXPECT_EQ(floorLog->lastCollision.rigidbody.get(), ball);
  EXPECT_NEAR(floorLog->lastCollision.GetContact(0).normal.y, -1, 1e-3f);

  // At 8 m/s upwards the ball is still in the air after 0.4 s, so no second landing follows the
  // exit.
  ball->SetVelocity({0, 8, 0});
  engine.RunFrames(20, kStep);
  EXPECT_EQ(ballLog->lines.back(), "collision exit floor");
}

TEST_F(BodyTest, ColliderOnAChildMovesWithItsBodyAndReportsToBoth) {
  Floor();
  GameObject* toy = GameObject::Create("toy");
  toy->transform()->SetPosition({0, 2, 0});
  Rigidbody* body = toy->AddComponent<Rigidbody>();
  auto* bodyLog = toy->AddComponent<ContactLog>();
  GameObject* foot = GameObject::Create("foot");
  foot->transform()->SetParent(toy->transform(), false);
  foot->transform()->SetLocalPosition({0, -0.5f, 0});
  // The only collider sits on the child, 0.5 below the body with a radius of 0.25, so the body
  // comes to rest at 0.75.
  foot->AddComponent<SphereCollider>()->SetRadius(0.25f);
  auto* footLog = foot->AddComponent<ContactLog>();
  engine.RunFrames(100, kStep);
  EXPECT_NEAR(body->position().y, 0.75f, 0.01f);
  ASSERT_FALSE(bodyLog->lines.empty());
  // The callback reaches both the object with the body and the child that holds the collider.
  EXPECT_EQ(bodyLog->lines[0], "collision enter floor");
  ASSERT_FALSE(footLog->lines.empty());
  EXPECT_EQ(footLog->lines[0], "collision enter floor");
}

TEST_F(BodyTest, IgnoredLayerPairsPassThrough) {
  Floor();
  Rigidbody* ghost = Ball({0, 2, 0}, 0.5f, "ghost");
  ghost->gameObject()->SetLayer(9);
  // The pair has no order: set as (0, 9), it must read back as (9, 0). The floor is on layer 0, so
  // the ball falls through it, about 5 m in one second.
  Physics::IgnoreLayerCollision(0, 9);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 0));
  engine.RunFrames(50, kStep);
  EXPECT_LT(ghost->position().y, -1.0f);
}

TEST_F(BodyTest, DestroyingOneSideEndsThePairWithoutAReport) {
  BoxCollider* zone = Box({0, 0, 0}, {2, 2, 2}, "zone");
  zone->SetIsTrigger(true);
  auto* log = zone->gameObject()->AddComponent<ContactLog>();
  Rigidbody* ball = Ball({0, 0, 0});
  ball->SetUseGravity(false);
  engine.RunFrames(3, kStep);
  // Destroying the ball ends the overlap without an exit callback, so code that counts enters
  // against exits cannot rely on exit alone.
  Object::Destroy(ball->gameObject());
  engine.RunFrames(3, kStep);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"trigger enter ball", "trigger stay ball"}));
}

TEST_F(BodyTest, ManualSimulation) {
  Rigidbody* body = Ball({0, 0, 0});
  Physics::SetAutoSimulation(false);
  // With automatic simulation off, frames leave physics alone, and only the explicit call below
  // moves it on: 9.81 * 0.1 = 0.981 m/s.
  engine.RunFrames(10, kStep);
  EXPECT_EQ(body->velocity(), Vector3::zero());
  Physics::Simulate(0.1f);
  EXPECT_NEAR(body->velocity().y, -0.981f, 1e-4f);
}

}  // namespace
}  // namespace eng::testing
