#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

class Spinner : public Behaviour {
  ENG_TYPE(Spinner, Behaviour)
 public:
  float speed = 1;
  int awakeCount = 0;
  bool targetSetAtAwake = false;
  Ref<Transform> target;
  Ref<GameObject> other;
  Ref<Spinner> peer;
  std::vector<Vector3> points;
  void Awake() override {
    ++awakeCount;
    targetSetAtAwake = static_cast<bool>(target);
  }
};
ENG_REGISTER(Spinner) {
  b.Field("speed", &Spinner::speed)
      .Field("target", &Spinner::target)
      .Field("other", &Spinner::other)
      .Field("peer", &Spinner::peer)
      .Field("points", &Spinner::points);
}

const char* kCup = R"({
  "name": "Cup", "position": [1, 2, 3],
  "components": [{"$type": "Spinner", "speed": 4.5, "points": [[1,0,0],[0,1,0]],
                  "target": {"$ref": "Lid/Knob", "component": "Transform"},
                  "other": {"$ref": "Lid"}}],
  "children": [
    {"name": "Lid", "active": false, "children": [{"name": "Knob", "components": [{"$type": "Spinner"}]}]}
  ]
})";

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Get().RegisterScene("main", [](Scene&) { return true; });
    SceneManager::Get().LoadScene("main");
  }
  Engine engine;
};

TEST_F(TemplateTest, LoadedTemplateRunsNoCallbacksAndInstancesAwakeWithReferencesSet) {
  auto tpl = TemplateLoader::Load(kCup, "cup");
  ASSERT_TRUE(tpl);
  auto* spinner = tpl->GetComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->awakeCount, 0) << "templates are not live";
  EXPECT_FLOAT_EQ(spinner->speed, 4.5f);
  ASSERT_EQ(spinner->points.size(), 2u);
  EXPECT_EQ(spinner->target.get(), tpl->transform()->Find("Lid/Knob"));

  GameObject* copy = GameObject::Instantiate(tpl.get());
  ASSERT_NE(copy, nullptr);
  auto* live = copy->GetComponent<Spinner>();
  EXPECT_EQ(live->awakeCount, 1);
  EXPECT_TRUE(live->targetSetAtAwake) << "fields are copied before Awake";
  // References inside the tree point into the copy.
  EXPECT_EQ(live->target.get(), copy->transform()->Find("Lid/Knob"));
  EXPECT_EQ(live->other.get(), copy->transform()->Find("Lid")->gameObject());
  EXPECT_FALSE(copy->transform()->Find("Lid")->gameObject()->activeSelf());
  EXPECT_NEAR(copy->transform()->position().y, 2, 1e-5);
  EXPECT_EQ(live->points, spinner->points);
}

TEST_F(TemplateTest, ReferencesOutsideTheTreeAreKept) {
  auto tpl = TemplateLoader::Load(R"({"name": "A", "components": [{"$type": "Spinner"}]})", "a");
  ASSERT_TRUE(tpl);
  GameObject* outside = GameObject::Create("outside");
  tpl->GetComponent<Spinner>()->other = outside;
  GameObject* copy = GameObject::Instantiate(tpl.get());
  EXPECT_EQ(copy->GetComponent<Spinner>()->other.get(), outside);
  // Copying a copy: a peer reference to itself follows into the new tree.
  copy->GetComponent<Spinner>()->peer = copy->GetComponent<Spinner>();
  GameObject* second = GameObject::Instantiate(copy);
  EXPECT_EQ(second->GetComponent<Spinner>()->peer.get(), second->GetComponent<Spinner>());
}

TEST_F(TemplateTest, InstantiateUnderAParent) {
  auto tpl = TemplateLoader::Load(R"({"name": "A", "position": [1, 0, 0]})", "a");
  GameObject* parent = GameObject::Create("parent");
  parent->transform()->SetPosition(Vector3(10, 0, 0));
  GameObject* local = GameObject::Instantiate(tpl.get(), parent->transform(), false);
  EXPECT_NEAR(local->transform()->position().x, 11, 1e-5);
  GameObject* world = GameObject::Instantiate(tpl.get(), parent->transform(), true);
  EXPECT_NEAR(world->transform()->position().x, 1, 1e-5);
  EXPECT_EQ(world->transform()->parent(), parent->transform());
}

struct BadCase {
  const char* name;
  const char* json;
  const char* error;
};

class BadTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, IsAClearErrorNotACrash) {
  ConsoleCapture capture;
  EXPECT_FALSE(TemplateLoader::Load(GetParam().json, "bad"));
  EXPECT_TRUE(capture.Contains("template bad")) << GetParam().name;
  EXPECT_TRUE(capture.Contains(GetParam().error)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    ::testing::Values(BadCase{"not json", "{", "not valid JSON"},
                      BadCase{"unknown type", R"({"components": [{"$type": "NoSuchThing"}]})", "NoSuchThing"},
                      BadCase{"wrong value", R"({"components": [{"$type": "Spinner", "speed": "fast"}]})", "speed"},
                      BadCase{"missing ref", R"({"components": [{"$type": "Spinner", "other": {"$ref": "Nope"}}]})",
                              "Nope"},
                      BadCase{"ref of wrong type",
                              R"({"components": [{"$type": "Spinner", "peer": {"$ref": "", "component": "Transform"}}]})",
                              "peer"},
                      BadCase{"asset without store",
                              R"({"components": [{"$type": "Spinner", "other": {"$asset": "prop/cup"}}]})", "prop/cup"},
                      BadCase{"bad layer", R"({"layer": 99})", "layer"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n) if (c == ' ') c = '_';
      return n;
    });

TEST_F(TemplateTest, SaveAndLoadRoundTrip) {
  auto tpl = TemplateLoader::Load(kCup, "cup");
  std::string text = TemplateLoader::Save(*tpl);
  auto again = TemplateLoader::Load(text, "again");
  ASSERT_TRUE(again);
  auto* s = again->GetComponent<Spinner>();
  EXPECT_FLOAT_EQ(s->speed, 4.5f);
  EXPECT_EQ(s->target.get(), again->transform()->Find("Lid/Knob"));
}

TEST_F(TemplateTest, SceneFromJsonResolvesReferencesAcrossRoots) {
  SceneManager::Get().RegisterScene("level", [](Scene& scene) {
    return TemplateLoader::BuildScene(scene, R"({"roots": [
      {"name": "Camera"},
      {"name": "Game", "components": [{"$type": "Spinner", "other": {"$ref": "Camera"}}]}]})", "level");
  });
  Scene* scene = SceneManager::Get().LoadScene("level");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->rootCount(), 2);
  auto* s = GameObject::Find("Game")->GetComponent<Spinner>();
  EXPECT_EQ(s->other.get(), GameObject::Find("Camera"));
  EXPECT_EQ(s->awakeCount, 1);
}

}  // namespace
}  // namespace eng
