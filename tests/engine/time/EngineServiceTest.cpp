/*
 * Checks what an Engine keeps for itself: services looked up by type, and hooks that run in a
 * phase of its frame. Behaviours and tests meet through shared state, either a World service
 * reached with Engine::Current() or the g_order log. The tests then compare counts and call order
 * after running frames by hand. The engine has to exist before scenes are registered or objects
 * created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {

int BodiesOfTheOtherUnitsWorld(Engine& engine);

namespace {

struct World {
  int bodies = 0;
  bool* destroyed = nullptr;
  // The flag is written when the service dies, so it must live longer than the engine. The test
  // declares it in the outer block for that reason.
  ~World() { if (destroyed) *destroyed = true; }
};

class Body : public Behaviour {
  ENG_TYPE(Body, Behaviour)
 public:
  void Awake() override { ++Engine::Current().Service<World>().bodies; }
  // This also runs for bodies still alive when the engine goes away, so the service must outlive
  // the scenes.
  void OnDestroy() override { --Engine::Current().Service<World>().bodies; }
};
ENG_REGISTER(Body) {}

std::vector<std::string>* g_order = nullptr;

class OrderProbe : public Behaviour {
  ENG_TYPE(OrderProbe, Behaviour)
 public:
  void Start() override { g_order->push_back("Start"); }
  void FixedUpdate() override { g_order->push_back("FixedUpdate"); }
  void Update() override { g_order->push_back("Update"); }
};
ENG_REGISTER(OrderProbe) {}

TEST(EngineServiceTest, EachEngineHasItsOwnAndItOutlivesTheScenes) {
  bool destroyed = false;
  {
    Engine engine;
    engine.scenes().RegisterScene("s", [](Scene&) { return true; });
    engine.scenes().LoadScene("s");
    engine.Service<World>().destroyed = &destroyed;
    GameObject::Create("a")->AddComponent<Body>();
    EXPECT_EQ(engine.Service<World>().bodies, 1);
    {
      Engine other;
      // FindService only looks, while Service creates on first use, so the order of these two
      // checks matters.
      EXPECT_EQ(other.FindService<World>(), nullptr);
      EXPECT_EQ(other.Service<World>().bodies, 0);
    }
    EXPECT_EQ(Engine::Current().Service<World>().bodies, 1);
  }
  EXPECT_TRUE(destroyed);
}

TEST(EngineServiceTest, LocalTypesOfOneNameInTwoUnitsAreTwoServices) {
  Engine engine;
  engine.Service<World>().bodies = 7;
  EXPECT_EQ(BodiesOfTheOtherUnitsWorld(engine), 100);
  EXPECT_EQ(engine.Service<World>().bodies, 7);
}

TEST(EngineHookTest, RemovedHooksStopAndDoNotPileUp) {
  Engine engine;
  int calls = 0;
  for (int i = 0; i < 1000; ++i) {
    int id = engine.AddHook(FramePhase::Update, [&calls] { ++calls; });
    engine.RunFrame(0.016);
    engine.RemoveHook(id);
  }
  engine.RunFrame(0.016);
  EXPECT_EQ(calls, 1000);
  const size_t before = engine.hookCount();
  // A hook removing itself while its phase runs.
  int self = 0;
  int id = 0;
  // The lambda reads id by reference because AddHook assigns it only after the lambda has been
  // built.
  id = engine.AddHook(FramePhase::Update, [&] { ++self; engine.RemoveHook(id); });
  engine.RunFrames(3, 0.016);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(engine.hookCount(), before);
}

TEST(EngineHookTest, InputHooksSeeTheFramesInputBeforeAnyBehaviourRuns) {
  Engine engine;
  engine.scenes().RegisterScene("s", [](Scene&) { return true; });
  engine.scenes().LoadScene("s");
  std::vector<std::string> order;
  // OrderProbe uses g_order without a null check, so it is set before any frame runs.
  g_order = &order;
  GameObject::Create("probe")->AddComponent<OrderProbe>();
  engine.AddHook(FramePhase::Input, [&] {
    order.push_back(engine.input().GetMouseButtonDown(0) ? "Input(down)" : "Input");
  });
  engine.input().Feed(InputEvent::MouseButtonDown(0));
  engine.RunFrame(0.02);
  engine.RunFrame(0.02);
  g_order = nullptr;
  // The press shows in the first frame alone, and Start comes once, ahead of the first fixed step.
  EXPECT_EQ(order, (std::vector<std::string>{"Input(down)", "Start", "FixedUpdate", "Update", "Input",
                                             "FixedUpdate", "Update"}));
}

}  // namespace
}  // namespace eng
