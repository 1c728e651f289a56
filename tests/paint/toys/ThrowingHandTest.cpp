/*
 * Plays a small throwing scene through the engine's animation and physics and records which events
 * arrive. Clip events on the hand call the controller, which passes them on to listeners, and a
 * listener in the first test makes the toy's body dynamic so that it falls. The trigger below the
 * toy then reports contacts with colliders carrying the ground tag. Nothing moves until frames are
 * run, so each test attaches its listeners first and then steps the engine.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "paint/toys/FallToyCtrl.h"
#include "paint/toys/TriggerGround.h"
#include "tests/paint/toys/ToySceneTest.h"

namespace Kel::toytest {
namespace {

constexpr double kStep = 0.02;  // one physics step a frame

// The end scene in small: a hand whose "throw" clip hits the toy at 0.2 s and releases it
// at 0.5 s, a toy held under the hand with a ground trigger on its child "Trigger", a wall
// beside its fall that only the trigger brushes, and the tagged ground.
class ThrowingHandTest : public ToySceneTest {
 protected:
  ThrowingHandTest() {
    // A box one unit high centred at -0.5 puts the ground's surface at y = 0.
    eng::GameObject* ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    ground->SetTag(TriggerGround::kGroundTag);
    // The toy's solid sphere reaches x = 0.5 and misses the wall, while its trigger reaches 0.6
    // and overlaps it. The wall spans y = 0.5 to 3.5, so the overlap already exists at the
    // starting height of 3.
    wall = Box("wall", {1.05f, 2, 0}, {1, 3, 2});  // its face at x = 0.55

    hand = eng::GameObject::Create("hand");
    hand->transform()->SetPosition({0, 3, 0});
    eng::GameObject* point = eng::GameObject::Create("ToyPos");
    point->transform()->SetParent(hand->transform(), false);
    ctrl = hand->AddComponent<FallToyCtrl>();
    ctrl->ToyPos = eng::Ref<eng::Transform>(point->transform());
    throwClip = std::make_shared<eng::AnimationClip>();
    throwClip->SetName("throw");
    // The curve runs for one second, so both event times fall within it.
    throwClip->SetCurve("", "Transform", "localEulerAngles.x", eng::AnimationCurve::Linear(0, 0, 1, -40));
    eng::AnimationEvent hit;
    hit.time = 0.2f;
    hit.functionName = "HitToy";
    hit.intParameter = 3;
    throwClip->AddEvent(hit);
    eng::AnimationEvent release;
    release.time = 0.5f;
    release.functionName = "ThrowToy";
    release.floatParameter = 2.5f;
    throwClip->AddEvent(release);
    controller = std::make_shared<eng::AnimatorController>();
    // The hand rests in this state without a clip, so no clip event fires until a test plays
    // "throw".
    controller->AddState("hold", nullptr);
    controller->AddState("throw", throwClip.get());
    // The animator sits on the same object as the controller component, whose HitToy and ThrowToy
    // the clip events name.
    animator = hand->AddComponent<eng::Animator>();
    animator->SetRuntimeAnimatorController(controller.get());

    toy = eng::GameObject::Create("toy");
    toy->transform()->SetPosition(point->transform()->position());
    toy->AddComponent<eng::SphereCollider>()->SetRadius(0.5f);
    body = toy->AddComponent<eng::Rigidbody>();
    // A kinematic body ignores gravity, which holds the toy at its place until a listener changes
    // this.
    body->SetIsKinematic(true);
    eng::GameObject* trigger = eng::GameObject::Create("Trigger");
    trigger->transform()->SetParent(toy->transform(), false);
    auto* sensor = trigger->AddComponent<eng::SphereCollider>();
    sensor->SetRadius(0.6f);
    sensor->SetIsTrigger(true);
    landing = trigger->AddComponent<TriggerGround>();
  }

  eng::GameObject* Box(const char* name, const eng::Vector3& at, const eng::Vector3& size) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<eng::BoxCollider>()->SetSize(size);
    return go;
  }

  eng::GameObject* wall = nullptr;
  eng::GameObject* hand = nullptr;
  FallToyCtrl* ctrl = nullptr;
  std::shared_ptr<eng::AnimationClip> throwClip;
  std::shared_ptr<eng::AnimatorController> controller;
  eng::Animator* animator = nullptr;
  eng::GameObject* toy = nullptr;
  eng::Rigidbody* body = nullptr;
  TriggerGround* landing = nullptr;
};

TEST_F(ThrowingHandTest, TheThrowReleasesTheToyAndEachGroundContactIsReported) {
  std::vector<std::string> heard;
  ctrl->HitEvent.AddListener([&](int value) { heard.push_back("hit " + std::to_string(value)); });
  ctrl->ThrowEvent.AddListener([&](float value) {
    // to_string gives "2.500000", and the first three characters are enough to compare.
    heard.push_back("throw " + std::to_string(value).substr(0, 3));
    body->SetIsKinematic(false);
  });
  landing->TriggerGroundEvent.AddListener([&](eng::Collider* other) {
    heard.push_back("landed on " + other->gameObject()->name());
  });

  // 30 frames of 0.02 s are 0.6 s, longer than the clip needs to reach its release. Events that
  // fired without Play would show up here.
  engine->RunFrames(30, kStep);
  EXPECT_TRUE(heard.empty()) << "held: no throw, and the wall beside the toy is not ground";
  animator->Play("throw");
  engine->RunFrames(30, kStep);
  ASSERT_EQ(heard, (std::vector<std::string>{"hit 3", "throw 2.5"}));
  const float y = toy->transform()->position().y;
  // With gravity of 9.81, a tenth of a second is a drop of about 0.05, so the toy should be near
  // 2.95. The bounds leave room for the frame on which the event lands.
  EXPECT_TRUE(y < 3 && y > 2.8f) << y << ": falling for the tenth of a second since the release";

  engine->RunFrames(60, kStep);
  // Exactly one landing is expected although the toy goes on resting on the ground: a lasting
  // contact is not reported each step.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[2], "landed on ground");
  EXPECT_LT(toy->transform()->position().y, 0.6f);

  // A bounce leaves the ground and comes back: reported again.
  body->SetVelocity({0, 5, 0});
  // At 5 units a second upwards and gravity of 9.81 the toy is in the air for about one second,
  // and 80 frames cover 1.6 s.
  engine->RunFrames(80, kStep);
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_EQ(heard[3], "landed on ground");
}

TEST_F(ThrowingHandTest, OnlyCollidersTaggedForTheParticlesCount) {
  std::vector<std::string> heard;
  landing->TriggerGroundEvent.AddListener([&](eng::Collider* other) { heard.push_back(other->gameObject()->name()); });
  engine->RunFrames(5, kStep);
  EXPECT_TRUE(heard.empty()) << "the held toy's trigger touches the untagged wall";
  wall->SetTag(TriggerGround::kGroundTag);
  // The touch began before the wall was tagged, so the toy is taken clear of it and brought back
  // to start a new one. Its body is still kinematic, so it stays where it is put.
  toy->transform()->SetPosition({-3, 3, 0});
  engine->RunFrames(5, kStep);
  toy->transform()->SetPosition({0, 3, 0});
  engine->RunFrames(5, kStep);
  EXPECT_EQ(heard, (std::vector<std::string>{"wall"})) << "the same touch, tagged";
}

TEST_F(ThrowingHandTest, ClipEventsAndCallsReachOnlyTheirOwnEvent) {
  std::vector<float> throws;
  std::vector<int> hits;
  ctrl->ThrowEvent.AddListener([&](float v) { throws.push_back(v); });
  ctrl->HitEvent.AddListener([&](int v) { hits.push_back(v); });
  // No frames are run in this test, so the listeners must be called within the calls themselves.
  ctrl->ThrowToy(1.5f);
  ctrl->HitToy(4);
  // std::any keeps the exact type it is given, so the suffix in 0.25f matters: without it a double
  // would be sent.
  hand->SendMessage("ThrowToy", std::any(0.25f));
  hand->SendMessage("HitToy", std::any(7));
  EXPECT_EQ(throws, (std::vector<float>{1.5f, 0.25f}));
  EXPECT_EQ(hits, (std::vector<int>{4, 7}));
}

}  // namespace
}  // namespace Kel::toytest
