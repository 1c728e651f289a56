#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  EXPECT_EQ(events, (std::vector<std::string>{"loaded a", "loaded b", "unloaded a", "unloaded b", "loaded b"}));
}

TEST_F(SceneManagerTest, UnknownSceneIsAnError) {
  ConsoleCapture capture;
  EXPECT_EQ(scenes().LoadScene("nope"), nullptr);
  EXPECT_EQ(scenes().LoadSceneAsync("nope"), nullptr);
  EXPECT_TRUE(capture.Contains("nope"));
}

TEST_F(SceneManagerTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
  scenes().LoadScene("a");
  auto op = scenes().LoadSceneAsync("b");
  ASSERT_TRUE(op);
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
  engine.RunFrame(0.1);
  EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.1, 1e-4);
}

}  // namespace
}  // namespace eng
