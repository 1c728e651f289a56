/*
 * Pins down the rules shared by three static event buses: listeners run in order of addition,
 * removal goes by identity, and a publication works on the list as it was when it began. Listeners
 * append their names to the fixture's calls vector, so the tests compare whole call sequences. The
 * boolean results tell whether a name has listeners of the kind addressed, which is not the same
 * as whether something was called or removed. The last test covers a scene component destroyed
 * while still registered.
 */
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/CrossCtxEvtManager.h"
#include "core/events/GameCtxEvtManager.h"
#include "core/events/MainCtxEvtManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

// A free function has no target to carry the vector, so it reaches the running fixture's calls
// through this pointer, which is null between tests.
std::vector<std::string>* g_calls = nullptr;
void FreeListener() { g_calls->push_back("free"); }

struct Listener {
  std::string name;
  std::vector<std::string>* calls;
  void OnEvent() { calls->push_back(name); }
  void OnOther() { calls->push_back(name + ".other"); }
  // The cast throws std::bad_any_cast unless the payload holds exactly an int.
  void OnPayload(const std::any& ctx) { calls->push_back(name + ":" + std::to_string(std::any_cast<int>(ctx))); }
};

class EventBusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls = &calls;
    CrossCtxEvtManager::ResetForTests();
    GameCtxEvtManager::ResetForTests();
    MainCtxEvtManager::ResetForTests();
  }
  // The buses outlive the fixture, and their callbacks may point to a, b or the fixture itself, so
  // the lists are emptied before these die.
  void TearDown() override {
    CrossCtxEvtManager::ResetForTests();
    GameCtxEvtManager::ResetForTests();
    MainCtxEvtManager::ResetForTests();
    g_calls = nullptr;
  }
  std::vector<std::string> calls;
  Listener a{"a", &calls};
  Listener b{"b", &calls};
};

TEST_F(EventBusTest, PublishingAnUnknownNameAnswersFalseAndCreatesNothing) {
  EXPECT_FALSE(CrossCtxEvtManager::PubNoArgEvt("never"));
  EXPECT_FALSE(CrossCtxEvtManager::PubEvt("never", 1));
  EXPECT_FALSE(CrossCtxEvtManager::HasEntry("never"));
}

// Adding the same listener twice makes it run twice. Taking out the last occurrence leaves b,
// free, a; taking out the first would leave free, a, b.
TEST_F(EventBusTest, ListenersRunInOrderOfAdditionOncePerOccurrence) {
  CrossCtxEvtManager::AddNoArgEvtListener("x", {&b, &Listener::OnEvent});
  CrossCtxEvtManager::AddNoArgEvtListener("x", &FreeListener);
  CrossCtxEvtManager::AddNoArgEvtListener("x", {&a, &Listener::OnEvent});
  CrossCtxEvtManager::AddNoArgEvtListener("x", {&b, &Listener::OnEvent});
  EXPECT_TRUE(CrossCtxEvtManager::PubNoArgEvt("x"));
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "free", "a", "b"}));

  calls.clear();
  // One removal takes out the last occurrence only.
  EXPECT_TRUE(CrossCtxEvtManager::RemoveNoArgEvtListener("x", {&b, &Listener::OnEvent}));
  CrossCtxEvtManager::PubNoArgEvt("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "free", "a"}));
}

// The result is true even where nothing matched, because the name has listeners; the remaining
// calls show what was really removed. Copies of a kept function object match it, but a second
// lambda with the same text and target is another object and does not.
TEST_F(EventBusTest, RemovalIsByIdentityOfTargetAndFunction) {
  struct Case {
    const char* name;
    EvtCallback removed;
    bool result;
    std::vector<std::string> remaining;
  };
  EvtCallback lambda(&a, [this] { calls.push_back("lambda"); });
  const std::vector<Case> cases = {
      {"same target and method", {&a, &Listener::OnEvent}, true, {"b", "lambda", "free"}},
      {"other target", {&b, &Listener::OnOther}, true, {"a", "b", "lambda", "free"}},
      {"other method", {&a, &Listener::OnOther}, true, {"a", "b", "lambda", "free"}},
      {"the kept function object", lambda, true, {"a", "b", "free"}},
      {"an equal-looking new function object", EvtCallback(&a, [this] { calls.push_back("lambda"); }), true,
       {"a", "b", "lambda", "free"}},
      {"free function", &FreeListener, true, {"a", "b", "lambda"}},
  };
  for (const Case& c : cases) {
    // Each case starts again from the same four listeners, since the one before may have removed
    // one.
    MainCtxEvtManager::ResetForTests();
    MainCtxEvtManager::AddEvtListener("x", {&a, &Listener::OnEvent});
    MainCtxEvtManager::AddEvtListener("x", {&b, &Listener::OnEvent});
    MainCtxEvtManager::AddEvtListener("x", lambda);
    MainCtxEvtManager::AddEvtListener("x", &FreeListener);
    EXPECT_EQ(MainCtxEvtManager::RemoveEvtListener("x", c.removed), c.result) << c.name;
    calls.clear();
    MainCtxEvtManager::PubEvt("x");
    EXPECT_EQ(calls, c.remaining) << c.name;
  }
}

// Without an entry for the name, removal answers false, both before the first listener is added
// and after the last one is gone.
TEST_F(EventBusTest, RemovingTheLastListenerDropsTheEntry) {
  EXPECT_FALSE(GameCtxEvtManager::RemoveEvtListener("x", EvtCallback{&a, &Listener::OnEvent}));
  GameCtxEvtManager::AddEvtListener("x", EvtCallback{&a, &Listener::OnEvent});
  EXPECT_TRUE(GameCtxEvtManager::RemoveEvtListener("x", EvtCallback{&a, &Listener::OnEvent}));
  EXPECT_FALSE(GameCtxEvtManager::HasEntry("x"));
  EXPECT_FALSE(GameCtxEvtManager::DispatchEvt("x"));
  EXPECT_FALSE(GameCtxEvtManager::RemoveEvtListener("x", EvtCallback{&a, &Listener::OnEvent}));
}

// The callback's type picks one of two lists under the name: DispatchEvt runs the plain listeners
// and PubEvt those with a payload. Emptying one list makes only its own publication answer false.
TEST_F(EventBusTest, PayloadAndNoPayloadListenersAreSeparate) {
  GameCtxEvtManager::AddEvtListener("x", EvtCallback{&a, &Listener::OnEvent});
  GameCtxEvtManager::AddEvtListener("x", ObjEvtCallback{&b, &Listener::OnPayload});
  EXPECT_TRUE(GameCtxEvtManager::DispatchEvt("x"));
  EXPECT_TRUE(GameCtxEvtManager::PubEvt("x", 7));
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b:7"}));

  calls.clear();
  GameCtxEvtManager::RemoveEvtListener("x", ObjEvtCallback{&b, &Listener::OnPayload});
  EXPECT_FALSE(GameCtxEvtManager::PubEvt("x", 8));
  EXPECT_TRUE(GameCtxEvtManager::DispatchEvt("x"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventBusTest, BusesWithTheSameNameAreIndependent) {
  CrossCtxEvtManager::AddNoArgEvtListener("shared", {&a, &Listener::OnEvent});
  CrossCtxEvtManager::AddEvtListener("shared", {&a, &Listener::OnPayload});
  EXPECT_FALSE(GameCtxEvtManager::DispatchEvt("shared"));
  EXPECT_FALSE(GameCtxEvtManager::PubEvt("shared", 1));
  EXPECT_FALSE(MainCtxEvtManager::PubEvt("shared"));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(CrossCtxEvtManager::PubNoArgEvt("shared"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// The first run calls self and second although self removes both on the way. That leaves only
// late, which was added too late for the first run and is alone in the second.
TEST_F(EventBusTest, APublicationCallsTheListAsItStoodWhenItBegan) {
  EvtCallback late([this] { calls.push_back("late"); });
  EvtCallback second([this] { calls.push_back("second"); });
  // Declared before the lambda is made, because the lambda refers to this variable to remove
  // itself.
  EvtCallback self;
  self = EvtCallback([&] {
    calls.push_back("self");
    CrossCtxEvtManager::RemoveNoArgEvtListener("x", self);    // still called in this publication
    CrossCtxEvtManager::RemoveNoArgEvtListener("x", second);  // its turn has not come: still called
    CrossCtxEvtManager::AddNoArgEvtListener("x", late);       // first called next time
  });
  CrossCtxEvtManager::AddNoArgEvtListener("x", self);
  CrossCtxEvtManager::AddNoArgEvtListener("x", second);
  CrossCtxEvtManager::PubNoArgEvt("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
  calls.clear();
  CrossCtxEvtManager::PubNoArgEvt("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// The inner listener adds outer3 while the outer publication is still running. The outer list was
// fixed before that, so outer2 still follows and outer3 is not called.
TEST_F(EventBusTest, NestedPublicationsSeeTheirOwnLists) {
  CrossCtxEvtManager::AddNoArgEvtListener("outer", EvtCallback([this] {
    calls.push_back("outer1");
    CrossCtxEvtManager::PubEvt("inner", 5);
  }));
  CrossCtxEvtManager::AddNoArgEvtListener("outer", EvtCallback([this] { calls.push_back("outer2"); }));
  CrossCtxEvtManager::AddEvtListener("inner", ObjEvtCallback([this](const std::any& ctx) {
    calls.push_back("inner" + std::to_string(std::any_cast<int>(ctx)));
    CrossCtxEvtManager::AddNoArgEvtListener("outer", EvtCallback([this] { calls.push_back("outer3"); }));
  }));
  CrossCtxEvtManager::PubNoArgEvt("outer");
  EXPECT_EQ(calls, (std::vector<std::string>{"outer1", "inner5", "outer2"}));
}

// The exception is not caught by the bus: a has already run, b is skipped, and the publisher has
// to handle the error.
TEST_F(EventBusTest, AThrowingListenerStopsThePublicationAndReachesThePublisher) {
  CrossCtxEvtManager::AddNoArgEvtListener("x", {&a, &Listener::OnEvent});
  CrossCtxEvtManager::AddNoArgEvtListener("x", EvtCallback([] { throw std::runtime_error("listener failed"); }));
  CrossCtxEvtManager::AddNoArgEvtListener("x", {&b, &Listener::OnEvent});
  EXPECT_THROW(CrossCtxEvtManager::PubNoArgEvt("x"), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// True here does not mean that a listener was added: the count stays 0 and no entry appears for
// the name.
TEST_F(EventBusTest, ANullCallbackIsAcceptedAndChangesNothing) {
  EXPECT_TRUE(CrossCtxEvtManager::AddNoArgEvtListener("x", nullptr));
  EXPECT_EQ(CrossCtxEvtManager::ListenerCount("x"), 0u);
  EXPECT_FALSE(CrossCtxEvtManager::PubNoArgEvt("x"));
  EXPECT_FALSE(CrossCtxEvtManager::HasEntry("x"));
}

class ScreenComponent : public eng::Behaviour {
 public:
  void OnPause(const std::any& ctx) { paused.push_back(std::any_cast<bool>(ctx)); }
  std::vector<bool> paused;
};

// Publishing still answers true after the component is destroyed, because its entry stays until
// someone removes it; a dead listener is skipped but not cleaned up.
TEST_F(EventBusTest, ADestroyedComponentIsNoLongerCalled) {
  eng::Engine engine;
  eng::GameObject* go = eng::GameObject::Create("screen");
  auto* screen = go->AddComponent<ScreenComponent>();
  CrossCtxEvtManager::AddEvtListener("applicationPause", {screen, &ScreenComponent::OnPause});
  CrossCtxEvtManager::PubEvt("applicationPause", true);
  ASSERT_EQ(screen->paused, std::vector<bool>{true});
  eng::Object::DestroyImmediate(go);
  // The callback keeps the memory; the publication skips the dead listener.
  EXPECT_TRUE(CrossCtxEvtManager::PubEvt("applicationPause", false));
  // Reading through screen after its destruction works only while the registered callback holds
  // the memory, so this check has to come before the removal.
  EXPECT_EQ(screen->paused, std::vector<bool>{true});
  // Removal still matches by the old pointer, so a listener can be taken out after its component
  // has died.
  EXPECT_TRUE(CrossCtxEvtManager::RemoveEvtListener("applicationPause", {screen, &ScreenComponent::OnPause}));
  EXPECT_FALSE(CrossCtxEvtManager::HasEntry("applicationPause"));
}

}  // namespace
}  // namespace Kel
