#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

struct World {
  int bodies = 0;
  bool* destroyed = nullptr;
  ~World() { if (destroyed) *destroyed = true; }
};

class Body : public Behaviour {
  ENG_TYPE(Body, Behaviour)
 public:
  void Awake() override { ++Engine::Current().Service<World>().bodies; }
  void OnDestroy() override { --Engine::Current().Service<World>().bodies; }
};
ENG_REGISTER(Body) {}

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
      EXPECT_EQ(other.FindService<World>(), nullptr);
      EXPECT_EQ(other.Service<World>().bodies, 0);
    }
    EXPECT_EQ(Engine::Current().Service<World>().bodies, 1);
  }
  EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace eng
