/*
 * Turns JSON text into object trees and checks what comes out of loading, instantiating, saving
 * and building scenes. A loaded template is inert; instantiating it copies the fields, redirects
 * references inside the tree to the copy, and then wakes the components. Bad input must give a
 * null or false result and a console error, which ConsoleCapture collects. The fixture opens an
 * empty scene first, so objects made by a test have an active scene to live in.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Has one field of each kind under test: a number, references to a component, to an object and to
// its own type, and a list of vectors. The two Awake records are left out of the registration, as
// they are results and not template data.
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
    // Records whether the reference was already there, because checking after Instantiate could
    // not tell if it was set before or after Awake.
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

// Paths start below the root, so Lid/Knob is a grandchild of Cup. With "component" a reference
// means that component, without it the object itself. The references stand before the children in
// the text, so resolving them must not depend on text order. Lid is inactive, which must not hide
// it or Knob from lookups.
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
  // Also shows that an inactive child is found and that its inactive state is copied.
  EXPECT_EQ(live->other.get(), copy->transform()->Find("Lid")->gameObject());
  EXPECT_FALSE(copy->transform()->Find("Lid")->gameObject()->activeSelf());
  EXPECT_NEAR(copy->transform()->position().y, 2, 1e-5);
  EXPECT_EQ(live->points, spinner->points);
}

TEST_F(TemplateTest, ReferencesOutsideTheTreeAreKept) {
  auto tpl = TemplateLoader::Load(R"({"name": "A", "components": [{"$type": "Spinner"}]})", "a");
  ASSERT_TRUE(tpl);
  GameObject* outside = GameObject::Create("outside");
  // This object is not part of the template's tree, so it has no counterpart in the copy and the
  // reference must stay as it is.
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
  // With false, the template's position counts as local to the parent: 10 + 1 = 11. With true, it
  // is kept as the world position 1, which puts the child at local x -9.
  GameObject* local = GameObject::Instantiate(tpl.get(), parent->transform(), false);
  EXPECT_NEAR(local->transform()->position().x, 11, 1e-5);
  GameObject* world = GameObject::Instantiate(tpl.get(), parent->transform(), true);
  EXPECT_NEAR(world->transform()->position().x, 1, 1e-5);
  EXPECT_EQ(world->transform()->parent(), parent->transform());
}

// One rejected input. The name becomes part of the test name, and error is a piece of text the
// console output must contain, such as the offending field or type.
struct BadCase {
  const char* name;
  const char* json;
  const char* error;
};

class BadTemplateTest : public TemplateTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadTemplateTest, IsAClearErrorNotACrash) {
  ConsoleCapture capture;
  EXPECT_FALSE(TemplateLoader::Load(GetParam().json, "bad"));
  // The second argument of Load names the source in messages, so an author can tell which template
  // failed.
  EXPECT_TRUE(capture.Contains("template bad")) << GetParam().name;
  EXPECT_TRUE(capture.Contains(GetParam().error)) << GetParam().name;
}

// The range cases use numbers that fit a double but not a float, whose largest value is about
// 3.4028235e38: 1e39 and -3.5e38 must be refused instead of becoming infinite. They cover a plain
// field, a position and a vector inside a list, so the check has to hold on each of these paths.
// In the wrong type case, peer wants a Spinner and is offered a Transform.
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
                      BadCase{"bad layer", R"({"layer": 99})", "layer"},
                      BadCase{"float field past the float range",
                              R"({"components": [{"$type": "Spinner", "speed": 1e39}]})", "outside the float range"},
                      BadCase{"negative float past the range",
                              R"({"components": [{"$type": "Spinner", "speed": -3.5e38}]})", "outside the float range"},
                      BadCase{"position past the float range", R"({"position": [0, 1e300, 0]})",
                              "outside the float range"},
                      BadCase{"vector in a list past the range",
                              R"({"components": [{"$type": "Spinner", "points": [[0, 0, 1e39]]}]})", "points"}),
    [](const auto& info) {
      std::string n = info.param.name;
      // Test names may not contain spaces, so "not json" becomes not_json. Names must also stay
      // distinct after this change.
      for (char& c : n) if (c == ' ') c = '_';
      return n;
    });

TEST_F(TemplateTest, TheLargestFloatsStillLoad) {
  // 3.4028234e38 rounds to the largest float, so a range check must not refuse it. 1e-45 lies
  // below the smallest positive float and rounds up to it; tiny values are no range error.
  auto tpl = TemplateLoader::Load(R"({"position": [3.4028234e38, -3.4028234e38, 1e-45],
                                      "components": [{"$type": "Spinner", "speed": 3.4028234e38}]})",
                                  "edge");
  ASSERT_TRUE(tpl);
  EXPECT_EQ(tpl->GetComponent<Spinner>()->speed, std::numeric_limits<float>::max());
  EXPECT_EQ(tpl->transform()->localPosition().y, -std::numeric_limits<float>::max());
}

// "a": {"children": [{"children": [... depth levels ...]}]}
std::string NestedChildren(int depth) {
  std::string text;
  // Depth 2 gives two named objects, one inside the other, with an empty object as the innermost
  // child.
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  text += "{}";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

// Deep enough to overflow the stack of the recursive loaders, on any thread.
TEST_F(TemplateTest, NestingPastTheLimitIsRefusedAlsoOnAWorkerThread) {
  const std::string deep = NestedChildren(50000);
  const std::string deepScene = R"({"name": "s", "roots": [)" + deep + "]}";
  // Nests arrays inside a field value instead of objects inside children, so a limit on child
  // depth alone would not catch it.
  const std::string deepField = R"({"components": [{"$type": "Spinner", "points": )" + std::string(50000, '[') +
                                std::string(50000, ']') + "}]}";
  ConsoleCapture capture;
  EXPECT_FALSE(TemplateLoader::Load(deep, "deep"));
  EXPECT_FALSE(TemplateLoader::Load(deepField, "deepField"));
  Scene* scene = SceneManager::Get().GetActiveScene();
  // Taken before the call, to show that a refused scene text adds no roots to the open scene.
  const size_t roots = scene->GetRootGameObjects().size();
  EXPECT_FALSE(TemplateLoader::BuildScene(*scene, deepScene, "deepScene"));
  EXPECT_EQ(scene->GetRootGameObjects().size(), roots);
  bool loadedOnWorker = true;
  // Thread stacks can be smaller than the main one, so the limit must suit them too. The join
  // comes before the flag is read, which keeps the access free of a race.
  std::thread worker([&] { loadedOnWorker = TemplateLoader::Load(deep, "worker") != nullptr; });
  worker.join();
  EXPECT_FALSE(loadedOnWorker);
  // One error for each refused text: deep, deepField, deepScene, and deep again on the worker.
  EXPECT_EQ(capture.Count(LogType::Error), 4);
  EXPECT_TRUE(capture.Contains("nested deeper than"));
  // Content's own depths are far from the limit.
  EXPECT_TRUE(TemplateLoader::Load(NestedChildren(40), "forty"));
}

// Counts its instances in constructor and destructor, so a tree kept alive by its own reference
// shows up as a count above zero.
class SelfHolder : public Behaviour {
  ENG_TYPE(SelfHolder, Behaviour)
 public:
  static inline int living = 0;
  SelfHolder() { ++living; }
  ~SelfHolder() override { --living; }
  Ref<GameObject> root;
  float speed = 0;
};
ENG_REGISTER(SelfHolder) { b.Field("root", &SelfHolder::root).Field("speed", &SelfHolder::speed); }

TEST_F(TemplateTest, ATemplateHoldingItsOwnRootIsFreedAfterAFailedLoad) {
  ConsoleCapture capture;
  // "root" is read before "speed" fails.
  EXPECT_FALSE(TemplateLoader::Load(
      R"({"children": [{"name": "c", "components": [{"$type": "SelfHolder", "root": {"$ref": ""}, "speed": "x"}]}]})",
      "self"));
  // The caller got no handle from the failed load, so the loader itself has to break the cycle.
  EXPECT_EQ(SelfHolder::living, 0);

  auto tpl = TemplateLoader::Load(R"({"components": [{"$type": "SelfHolder", "root": {"$ref": ""}}]})", "self");
  ASSERT_TRUE(tpl);
  EXPECT_EQ(TemplateLoader::SelfReferences(*tpl), 1);
  // Must come before the reset: the handle is the test's way to reach the tree, and dropping it
  // first would leave the inner reference in place.
  TemplateLoader::ReleaseTree(*tpl);
  tpl.reset();
  EXPECT_EQ(SelfHolder::living, 0);
}

TEST_F(TemplateTest, SaveAndLoadRoundTrip) {
  auto tpl = TemplateLoader::Load(kCup, "cup");
  std::string text = TemplateLoader::Save(*tpl);
  auto again = TemplateLoader::Load(text, "again");
  ASSERT_TRUE(again);
  auto* s = again->GetComponent<Spinner>();
  EXPECT_FLOAT_EQ(s->speed, 4.5f);
  // Compared with the Knob of the new tree, so the saved reference must be resolved afresh and not
  // point into the first template.
  EXPECT_EQ(s->target.get(), again->transform()->Find("Lid/Knob"));
}

TEST_F(TemplateTest, SceneFromJsonResolvesReferencesAcrossRoots) {
  SceneManager::Get().RegisterScene("level", [](Scene& scene) {
    // The result is passed on, so bad JSON makes the scene load itself fail. Here the path starts
    // with the name of a root, unlike in a template, where it starts below the root.
    return TemplateLoader::BuildScene(scene, R"({"roots": [
      {"name": "Camera"},
      {"name": "Game", "components": [{"$type": "Spinner", "other": {"$ref": "Camera"}}]}]})", "level");
  });
  Scene* scene = SceneManager::Get().LoadScene("level");
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->rootCount(), 2);
  auto* s = GameObject::Find("Game")->GetComponent<Spinner>();
  EXPECT_EQ(s->other.get(), GameObject::Find("Camera"));
  // Objects built straight into a scene wake once, without an Instantiate.
  EXPECT_EQ(s->awakeCount, 1);
}

}  // namespace
}  // namespace eng
