// Light entities and views reach objects through their binders.
#include "core/app/GameObjectExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "stepflow/deform/MonoLikeEntity.h"
#include "ui/view/BehaviourBinder.h"
#include "ui/view/GameView.h"
#include "ui/view/ViewBinder.h"

namespace Kel {
namespace {

// One record for the whole process, in call order. The fixture's constructor clears it, so calls
// made while an earlier test was torn down do not leak into the next.
std::vector<std::string> calls;

// Writes each lifecycle call down as "name.Method", which lets a test check both the order of
// calls and which entity received them.
class Walker : public MonoLikeEntity {
 public:
  explicit Walker(std::string n) : name(std::move(n)) {}
  void OnEnable() override { calls.push_back(name + ".OnEnable"); }
  void Start() override { calls.push_back(name + ".Start"); }
  void Update() override { calls.push_back(name + ".Update"); }
  void LateUpdate() override { calls.push_back(name + ".LateUpdate"); }
  void OnDestroy() override { calls.push_back(name + ".OnDestroy"); }
  std::string name;
};

namespace other {
// Has the same short name as the Walker above but another namespace, so a lookup by short name has
// to find both. It records nothing.
class Walker : public MonoLikeEntity {
 public:
  void Start() override {}
  void OnDestroy() override {}
};
}  // namespace other

// Gives an object a binder whose entity does not answer to "Walker".
class Digger : public MonoLikeEntity {
 public:
  void Start() override {}
  void OnDestroy() override {}
};

class GameObjectExtensionTest : public ::testing::Test {
 protected:
  GameObjectExtensionTest() {
    calls.clear();
    engine.scenes().RegisterScene("main", [](eng::Scene&) { return true; });
    engine.scenes().LoadScene("main");
  }
  // Tests create siblings in the order they later expect them in the hierarchy.
  eng::GameObject* Child(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
  }
  eng::Engine engine;
};

TEST_F(GameObjectExtensionTest, AnAttachedEntityStartsAtOnceAndUpdatesWhenItAsks) {
  eng::GameObject* go = eng::GameObject::Create("worker");
  auto walker = std::make_shared<Walker>("w");
  EXPECT_EQ(GameObjectExtension::AddHotFixComponent(go, walker), walker);
  EXPECT_EQ(walker->transform.get(), go->transform());
  // No frame has run yet: OnEnable and Start are called within AddHotFixComponent itself, after
  // the transform has been set or at least before the call returns.
  EXPECT_EQ(calls, (std::vector<std::string>{"w.OnEnable", "w.Start"}));
  engine.RunFrame(0.02);
  EXPECT_EQ(calls.size(), 2u) << "an entity that does not ask for updates gets none";
  // The flag is off by default and is looked at while running, so switching it on after the start
  // is enough for the next frame to bring Update and then LateUpdate.
  walker->needUpdate = true;
  engine.RunFrame(0.02);
  EXPECT_EQ(calls, (std::vector<std::string>{"w.OnEnable", "w.Start", "w.Update", "w.LateUpdate"}));

  // The prefix "Game." is not the namespace of this Walker; just the part after the last dot
  // counts.
  EXPECT_EQ(GameObjectExtension::GetHotFixComponent(go, "Game.Walker"), walker) << "matched by the short name";
  EXPECT_EQ(GameObjectExtension::GetHotFixComponent(go, "Digger"), nullptr);
  // The stranger has the same type as the attached entity. Removal therefore has to compare the
  // object itself, as a match by type would destroy the wrong one.
  GameObjectExtension::RemoveHotFixComponent(go, std::make_shared<Walker>("stranger"));
  EXPECT_EQ(calls.back(), "w.LateUpdate") << "an entity that is not attached is left alone";
  GameObjectExtension::RemoveHotFixComponent(go, walker);
  // OnDestroy arrives during the removal, without waiting for a frame.
  EXPECT_EQ(calls.back(), "w.OnDestroy");
  EXPECT_EQ(GameObjectExtension::GetHotFixComponent(go, "Walker"), nullptr);
  // An object without a binder gives null, the same answer as a binder without a match.
  EXPECT_EQ(GameObjectExtension::GetHotFixComponent(eng::GameObject::Create("bare"), "Walker"), nullptr);
}

TEST_F(GameObjectExtensionTest, ChildrenAnswerOneEntryPerActiveBinderInHierarchyOrder) {
  eng::GameObject* root = eng::GameObject::Create("root");
  eng::GameObject* a = Child("a", root);
  eng::GameObject* b = Child("b", a);
  eng::GameObject* plain = Child("plain", root);
  eng::GameObject* hidden = Child("hidden", root);
  auto first = std::make_shared<other::Walker>();
  auto second = std::make_shared<Walker>("second");
  GameObjectExtension::AddHotFixComponent(root, first);
  GameObjectExtension::AddHotFixComponent(a, std::make_shared<Digger>());  // a binder without the type
  GameObjectExtension::AddHotFixComponent(b, second);
  GameObjectExtension::AddHotFixComponent(hidden, std::make_shared<Walker>("hidden"));
  // Takes this object out of the search although its Walker would match by name.
  hidden->SetActive(false);
  (void)plain;

  const auto found = GameObjectExtension::GetHotFixComponentInChildren(root, "Walker");
  // The tree is root (other::Walker), a (Digger), b below a (Walker), plain (no binder) and hidden
  // (inactive). The search includes the root itself. A binder without a match still takes a place
  // as null, while plain and hidden add no entry, so the result is first, null, second and callers
  // have to check for null.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], first);
  EXPECT_EQ(found[1], nullptr);
  EXPECT_EQ(found[2], second);
}

TEST_F(GameObjectExtensionTest, ViewsGoThroughTheViewBinder) {
  eng::GameObject* go = eng::GameObject::Create("item");
  auto view = std::make_shared<GameView>();
  EXPECT_EQ(GameObjectExtension::AddHotFixViewComponent(go, view), view);
  // The test never adds a ViewBinder itself; AddHotFixViewComponent has to create one when the
  // object has none.
  EXPECT_NE(go->GetComponent<ViewBinder>(), nullptr);
  // Views are found by name in the same way as entities, with the namespace in front or, as below,
  // without it.
  EXPECT_EQ(GameObjectExtension::GetHotFixViewComponent(go, "Kel.GameView"), view);
  GameObjectExtension::RemoveHotFixViewComponent(go, view);
  EXPECT_EQ(GameObjectExtension::GetHotFixViewComponent(go, "GameView"), nullptr);
}

TEST_F(GameObjectExtensionTest, DestroyChildrenKeepsTheObjectAndRemovesEverySubtree) {
  eng::GameObject* root = eng::GameObject::Create("root");
  eng::GameObject* a = Child("a", root);
  Child("a1", a);
  Child("b", root);
  Child("c", root);
  GameObjectExtension::DestroyChildren(root);
  // The checks wait for one frame, so they also hold when objects are removed at the end of a
  // frame and not within the call.
  engine.RunFrame(0.02);
  EXPECT_NE(eng::GameObject::Find("root"), nullptr);
  EXPECT_EQ(root->transform()->childCount(), 0);
  // a1 hangs below a and is not a direct child of root, so its absence shows that whole subtrees
  // go.
  EXPECT_EQ(eng::GameObject::Find("a1"), nullptr);
}

}  // namespace
}  // namespace Kel
