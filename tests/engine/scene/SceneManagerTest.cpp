/*
 * Drives scene loading by name and then looks objects up to see which scene's content is alive. A
 * test registers builder functions, loads their scenes through the manager, and checks scene
 * counts, listener events and object ownership. Ref handles serve as liveness probes, since they
 * turn false once their object is destroyed. Background loads advance as the test runs engine
 * frames by hand.
 */
#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Makes an object of its own as it wakes.
class Spawner : public Behaviour {
  ENG_TYPE(Spawner, Behaviour)
 public:
  // Runs during the load, so the new object must land in the scene being loaded rather than in the
  // active one.
  void Awake() override { GameObject::Create("madeInAwake"); }
};
ENG_REGISTER(Spawner) {}

class Waker : public Behaviour {
  ENG_TYPE(Waker, Behaviour)
 public:
  // Static, so the count outlives the objects and carries over between tests; a test resets it
  // before use.
  static inline int awakened = 0;
  void Awake() override { ++awakened; }
};
ENG_REGISTER(Waker) {}

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The returned builder keeps the bare pointer, so the name must live as long as the
    // registration; string literals do. Returning true reports a successful build.
    auto named = [](const char* root) {
      return [root](Scene&) {
        GameObject::Create(root);
        return true;
      };
    };
    scenes().RegisterScene("a", named("inA"));
    scenes().RegisterScene("b", named("inB"));
  }
  SceneManager& scenes() { return SceneManager::Get(); }
  std::vector<std::string> events;  // outlives the engine, whose teardown still reports unloads
  Engine engine;
};

TEST_F(SceneManagerTest, SingleLoadReplacesAndAdditiveAdds) {
  scenes().AddLoadedListener([&](Scene* s, LoadSceneMode) { events.push_back("loaded " + s->name()); });
  scenes().AddUnloadedListener([&](Scene* s) { events.push_back("unloaded " + s->name()); });
  scenes().LoadScene("a");
  Ref<GameObject> inA(GameObject::Find("inA"));
  ASSERT_TRUE(inA);
  scenes().LoadScene("b", LoadSceneMode::Additive);
  EXPECT_EQ(scenes().sceneCount(), 2);
  EXPECT_EQ(scenes().GetActiveScene()->name(), "a");
  scenes().LoadScene("b");
  EXPECT_FALSE(inA);
  EXPECT_EQ(scenes().sceneCount(), 1);
  // With a and b open, a Single load of b reports both unloads, in opening order, before the new b
  // is reported as loaded.
  EXPECT_EQ(events, (std::vector<std::string>{"loaded a", "loaded b", "unloaded a", "unloaded b", "loaded b"}));
}

TEST_F(SceneManagerTest, ObjectsMadeWhileASceneLoadsAdditivelyBelongToIt) {
  scenes().RegisterScene("extra", [](Scene&) {
    GameObject::Create("madeByBuilder")->AddComponent<Spawner>();
    return true;
  });
  scenes().LoadScene("a");
  Scene* extra = scenes().LoadScene("extra", LoadSceneMode::Additive);
  ASSERT_NE(extra, nullptr);
  // Since a stays active, ownership by extra below cannot come from the active scene.
  EXPECT_EQ(scenes().GetActiveScene()->name(), "a");
  Ref<GameObject> byBuilder(GameObject::Find("madeByBuilder"));
  Ref<GameObject> inAwake(GameObject::Find("madeInAwake"));
  ASSERT_TRUE(byBuilder);
  ASSERT_TRUE(inAwake);
  EXPECT_EQ(byBuilder->scene(), extra);
  EXPECT_EQ(inAwake->scene(), extra);
  scenes().UnloadScene(extra);
  EXPECT_FALSE(byBuilder);
  EXPECT_FALSE(inAwake);
  EXPECT_NE(GameObject::Find("inA"), nullptr);
  // The redirection of new objects ends with the load.
  EXPECT_EQ(GameObject::Create("later")->scene(), scenes().GetActiveScene());
}

TEST_F(SceneManagerTest, ASceneThatFailsToBuildLeavesTheOpenScenesInPlace) {
  Waker::awakened = 0;
  scenes().RegisterScene("broken", [](Scene&) {
    GameObject::Create("halfBuilt")->AddComponent<Waker>();
    return false;
  });
  scenes().LoadScene("a");
  Scene* a = scenes().GetActiveScene();
  ConsoleCapture capture;
  // Even in Single mode the old scene may go only after the new one has been built.
  for (LoadSceneMode mode : {LoadSceneMode::Single, LoadSceneMode::Additive}) {
    EXPECT_EQ(scenes().LoadScene("broken", mode), nullptr);
    EXPECT_EQ(scenes().sceneCount(), 1);
    EXPECT_EQ(scenes().GetActiveScene(), a);
    EXPECT_NE(GameObject::Find("inA"), nullptr);
    EXPECT_EQ(GameObject::Find("halfBuilt"), nullptr);
  }
  EXPECT_EQ(Waker::awakened, 0) << "nothing of a failed scene ever woke";
  EXPECT_TRUE(capture.Contains("broken"));
  auto op = scenes().LoadSceneAsync("broken");
  engine.RunFrames(3, 0.016);
  // A failed background load still finishes, so isDone alone does not mean the scene opened.
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(GameObject::Find("inA"), nullptr) << "a background load that fails keeps them too";
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError) {
  ConsoleCapture capture;
  EXPECT_EQ(scenes().LoadScene("nope"), nullptr);
  // An unknown name fails at the call, whereas a builder failure still hands out an operation.
  EXPECT_EQ(scenes().LoadSceneAsync("nope"), nullptr);
  EXPECT_TRUE(capture.Contains("nope"));
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  scenes().LoadScene("a");
  auto op = scenes().LoadSceneAsync("b");
  ASSERT_TRUE(op);
  // Set before any frame runs, so the load cannot activate first.
  op->SetAllowSceneActivation(false);
  bool completed = false;
  op->OnCompleted([&](AsyncOperation&) { completed = true; });
  engine.RunFrames(10, 0.016);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(GameObject::Find("inA"), nullptr) << "the old scene stays until activation";
  op->SetAllowSceneActivation(true);
  engine.RunFrame(0.016);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(GameObject::Find("inA"), nullptr);
  EXPECT_NE(GameObject::Find("inB"), nullptr);
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSceneLoads) {
  scenes().LoadScene("a");
  GameObject* keeper = GameObject::Create("keeper");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(keeper->transform());
  // Passing the child also has to carry keeper along, which the path lookup below confirms.
  scenes().MoveToPersistent(child);  // moves the whole root
  Ref<GameObject> ref(keeper);
  scenes().LoadScene("b");
  engine.RunFrame(0.016);
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::Find("keeper/child"), child);
  EXPECT_EQ(keeper->scene(), scenes().persistentScene());
}

TEST_F(SceneManagerTest, TimeSinceLevelLoadRestartsOnLoad) {
  scenes().LoadScene("a");
  engine.RunFrames(10, 0.1);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 1.0, 1e-4);
  scenes().LoadScene("b");
  // One frame of 0.1 after the load gives 0.1; without the restart it would be 1.1.
  engine.RunFrame(0.1);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1, 1e-4);
}

}  // namespace
}  // namespace eng
