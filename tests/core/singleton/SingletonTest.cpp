/*
 * Pins down how five singleton bases make, find and lose their instance. A plain class is built on
 * first use, scene components register when they wake, and the auto-creating kinds add themselves
 * to a shared root object on the first Instance() call. The NoDestroy variants also move their
 * object into the persistent scene, so it survives scene loads. Surplus components are removed at
 * the end of a frame, which is why tests look at the state both before and after RunFrame. The
 * instance fields are static, so the fixture clears them around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/singleton/Singleton.h"
#include "core/singleton/SingletonGameObject.h"
#include "core/singleton/SingletonMonoBehavior.h"
#include "core/singleton/SingletonMonoBehaviorAutoCreate.h"
#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "core/singleton/SingletonMonoBehaviorNoDestroy.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace {

class HiddenManager : public Singleton<HiddenManager> {
 public:
  int inits = 0;
  HiddenManager* seenInInit = nullptr;

 protected:
  // Instance() can be called from here only because the base publishes the object before running
  // Init; the other order would start construction again.
  void Init() override {
    ++inits;
    seenInInit = &Instance();  // reads itself, not a second construction
  }

 private:
  friend class Singleton<HiddenManager>;
  HiddenManager() = default;
};

// Instance() does not create this kind: it returns the component that woke first, or null when
// that one is gone.
class LevelMgr : public SingletonMonoBehavior<LevelMgr> {
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

// Like LevelMgr, but the winner's object moves to the persistent scene, while a duplicate's object
// stays where it was.
class UIRootLike : public SingletonMonoBehaviorNoDestroy<UIRootLike> {
 public:
  int inits = 0;

 protected:
  void Init() override { ++inits; }
};

class SwipeLike : public SingletonMonoBehaviorAutoCreate<SwipeLike> {
 public:
  int inits = 0;
  // A new object starts with inits at 0, so the per-object counter cannot reveal a second
  // construction. This total spans all instances and can.
  static inline int totalInits = 0;

 protected:
  void Init() override {
    ++inits;
    ++totalInits;
  }
};

// Makes itself persistent together with the object it sits on, even when it turns out to be a
// duplicate.
class SoundLike : public SingletonMonoBehaviorAutoCreateNoDestroy<SoundLike> {
 public:
  int inits = 0;
  static inline int totalInits = 0;

 protected:
  void Init() override {
    ++inits;
    ++totalInits;
  }
};

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    engine = std::make_unique<eng::Engine>();
    scenes().RegisterScene("level", [](eng::Scene&) { return true; });
    scenes().RegisterScene("next", [](eng::Scene&) { return true; });
    scenes().LoadScene("level");
  }
  void TearDown() override {
    engine.reset();
    Reset();
  }
  // Static fields outlive the engine, so a leftover instance pointer would reach into the next
  // test. The totals belong to the test classes and are zeroed by hand.
  static void Reset() {
    HiddenManager::ResetForTests();
    LevelMgr::ResetForTests();
    UIRootLike::ResetForTests();
    SwipeLike::ResetForTests();
    SoundLike::ResetForTests();
    SingletonGameObject::ResetForTests();
    SwipeLike::totalInits = 0;
    SoundLike::totalInits = 0;
  }
  eng::SceneManager& scenes() { return engine->scenes(); }
  bool Persistent(eng::GameObject* go) { return go->scene() == scenes().persistentScene(); }
  // Looks at root objects alone, so a child with the same name is not counted. Each comparison
  // adds 0 or 1.
  int CountNamed(const char* name) {
    int n = 0;
    for (eng::Scene* scene : scenes().AllScenes())
      for (eng::GameObject* root : scene->GetRootGameObjects()) n += root->name() == name;
    return n;
  }

  std::unique_ptr<eng::Engine> engine;
};

TEST_F(SingletonTest, PlainSingletonIsMadeOnceThroughAPrivateConstructor) {
  EXPECT_FALSE(HiddenManager::HasInstance());
  HiddenManager& first = HiddenManager::Instance();
  EXPECT_EQ(&HiddenManager::Instance(), &first);
  EXPECT_EQ(first.inits, 1);
  EXPECT_EQ(first.seenInInit, &first);
}

TEST_F(SingletonTest, SceneSingletonFirstToWakeWinsAndDuplicatesLoseOnlyTheirComponent) {
  eng::GameObject* one = eng::GameObject::Create("one");
  eng::GameObject* two = eng::GameObject::Create("two");
  LevelMgr* first = one->AddComponent<LevelMgr>();
  two->AddComponent<LevelMgr>();
  EXPECT_EQ(LevelMgr::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  // A duplicate counts as soon as it wakes. The count falls from 2 to 1 when the frame end removes
  // its component; the object that carried it lives on.
  EXPECT_EQ(LevelMgr::instanceCount(), 2);
  engine->RunFrame(0.02);
  EXPECT_EQ(two->GetComponent<LevelMgr>(), nullptr);
  EXPECT_TRUE(two->alive());
  EXPECT_FALSE(Persistent(one));
  EXPECT_EQ(LevelMgr::instanceCount(), 1);
}

TEST_F(SingletonTest, SceneSingletonFieldClearsWhenTheLastWokenComponentGoes) {
  LevelMgr* first = eng::GameObject::Create("one")->AddComponent<LevelMgr>();
  eng::GameObject::Create("two")->AddComponent<LevelMgr>();  // a duplicate, destroyed at frame end
  // The count runs 2, 1, 0: both awake, the first destroyed, the duplicate removed at frame end.
  // The duplicate is not promoted although it is still there, and a component that wakes after the
  // count reaches 0 can become the instance.
  eng::Object::DestroyImmediate(first);
  EXPECT_EQ(LevelMgr::Instance(), nullptr);  // reads empty: the instance is dead
  EXPECT_EQ(LevelMgr::instanceCount(), 1);
  engine->RunFrame(0.02);
  EXPECT_EQ(LevelMgr::instanceCount(), 0);
  LevelMgr* next = eng::GameObject::Create("three")->AddComponent<LevelMgr>();
  EXPECT_EQ(LevelMgr::Instance(), next);
  EXPECT_EQ(next->inits, 1);
}

TEST_F(SingletonTest, PersistentSceneSingletonSurvivesLoadsAndItsDuplicateDoesNot) {
  eng::GameObject* one = eng::GameObject::Create("one");
  eng::GameObject* two = eng::GameObject::Create("two");
  UIRootLike* root = one->AddComponent<UIRootLike>();
  two->AddComponent<UIRootLike>();
  EXPECT_EQ(UIRootLike::Instance(), root);
  EXPECT_EQ(root->inits, 1);
  EXPECT_TRUE(Persistent(one));
  EXPECT_FALSE(Persistent(two));
  engine->RunFrame(0.02);
  EXPECT_EQ(two->GetComponent<UIRootLike>(), nullptr);

  scenes().LoadScene("next");
  EXPECT_EQ(UIRootLike::Instance(), root);
  // This object was never made persistent, so it goes with the "level" scene.
  EXPECT_FALSE(two->alive());
}

TEST_F(SingletonTest, AutoCreatedSingletonLivesOnTheSharedRootAndIsInitialisedAtOnce) {
  SwipeLike* made = SwipeLike::Instance();
  ASSERT_NE(made, nullptr);
  // Saved as a number because the component dies with the scene load, and a later one could be
  // given the same address.
  const int madeId = made->GetInstanceID();
  EXPECT_EQ(made->inits, 1);
  EXPECT_EQ(made->gameObject()->name(), "SingletonObject");
  EXPECT_EQ(SwipeLike::Instance(), made);
  EXPECT_EQ(SwipeLike::totalInits, 1);
  EXPECT_EQ(CountNamed("SingletonObject"), 1);
  // Only the persistent variant keeps the root across loads.
  EXPECT_FALSE(Persistent(made->gameObject()));
  scenes().LoadScene("next");
  // The shared root belonged to "level", so the load took it and the component along. The next
  // Instance() call makes both again, which keeps the root count at 1.
  EXPECT_EQ(SwipeLike::HasInstance(), false);
  SwipeLike* again = SwipeLike::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetInstanceID(), madeId);
  EXPECT_EQ(CountNamed("SingletonObject"), 1);
}

TEST_F(SingletonTest, PersistentAutoCreatedSingletonMarksItsRootAndSharesIt) {
  // The order matters: SwipeLike makes the root as an ordinary scene object, then SoundLike joins
  // it and makes it persistent, carrying the SwipeLike along.
  SwipeLike* scene = SwipeLike::Instance();
  SoundLike* sound = SoundLike::Instance();
  EXPECT_EQ(sound->gameObject(), scene->gameObject());
  EXPECT_TRUE(Persistent(sound->gameObject()));
  scenes().LoadScene("next");
  EXPECT_EQ(SoundLike::Instance(), sound);
}

TEST_F(SingletonTest, ReleasedInstanceIsRemadeOnceTheOldComponentIsGone) {
  const int firstId = SoundLike::Instance()->GetInstanceID();
  SoundLike::ReleaseInstance();
  // Still there until the frame ends: the one existing component is left alone.
  EXPECT_EQ(SoundLike::Instance(), nullptr);
  engine->RunFrame(0.02);
  SoundLike* fresh = SoundLike::Instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->GetInstanceID(), firstId);
  // The fresh object has had one Init of its own; the total of 2 adds the released one's.
  EXPECT_EQ(fresh->inits, 1);
  EXPECT_EQ(SoundLike::totalInits, 2);
}

TEST_F(SingletonTest, DuplicateOfPersistentAutoCreatedSingletonStillMovesItsObject) {
  SoundLike* kept = SoundLike::Instance();
  eng::GameObject* other = eng::GameObject::Create("other");
  other->AddComponent<SoundLike>();
  // Unlike UIRootLike, the move does not depend on winning: the object stays persistent even
  // though it loses its component below.
  EXPECT_TRUE(Persistent(other));
  engine->RunFrame(0.02);
  EXPECT_EQ(other->GetComponent<SoundLike>(), nullptr);
  EXPECT_EQ(SoundLike::Instance(), kept);
}

TEST_F(SingletonTest, TwoExistingComponentsAreAllDestroyedAndNoneIsMade) {
  // Components that woke while the field was reset: neither is the instance.
  eng::GameObject::Create("a")->AddComponent<SwipeLike>();
  SwipeLike::ResetForTests();
  eng::GameObject::Create("b")->AddComponent<SwipeLike>();
  SwipeLike::ResetForTests();
  // With more than one component and no known instance, none is chosen: all are marked for
  // destruction and the call returns null. After the frame nothing is left, so the next call can
  // make a new one.
  EXPECT_EQ(SwipeLike::Instance(), nullptr);
  engine->RunFrame(0.02);
  // One "a" plus one "b": the components go, their objects stay.
  EXPECT_EQ(CountNamed("a") + CountNamed("b"), 2);
  EXPECT_EQ(eng::GameObject::Find("a")->GetComponent<SwipeLike>(), nullptr);
  EXPECT_EQ(eng::GameObject::Find("b")->GetComponent<SwipeLike>(), nullptr);
  ASSERT_NE(SwipeLike::Instance(), nullptr);
}

// Looking up the name first lets a root that is already in the scene serve as the shared one, so
// no second root appears.
TEST_F(SingletonTest, RootObjectIsFoundByNameBeforeOneIsMade) {
  eng::GameObject* existing = eng::GameObject::Create("SingletonObject");
  EXPECT_EQ(SingletonGameObject::GetObject(), existing);
  EXPECT_EQ(SwipeLike::Instance()->gameObject(), existing);
}

}  // namespace
}  // namespace Kel
