/*
 * Pins down the order of life-cycle callbacks and what becomes of objects that are destroyed,
 * deactivated, reparented or messaged. A Recorder component writes a line for each callback into
 * the fixture's log through g_log, and its hooks let a case create or destroy objects from inside
 * a callback. A case sets up objects, advances the engine by frames of chosen length, then calls
 * Take, which returns and empties the log for comparison with the exact expected lines. A Ref
 * shows whether an object is still alive after its raw pointer has become unusable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/console/Console.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"

namespace eng {
namespace {

// Points at the running fixture's log and is null between cases; Log then drops the line, so a
// callback that comes late writes nowhere.
std::vector<std::string>* g_log = nullptr;
std::string g_nextName = "r";  // Awake runs inside AddComponent, before a caller could name it

// Writes "<name>.<callback>" for every life-cycle call; hooks let a case act inside one.
class Recorder : public Behaviour {
  ENG_TYPE(Recorder, Behaviour)
 public:
  std::string tagName = g_nextName;
  std::function<void(Recorder&)> onUpdate;
  std::function<void(Recorder&)> onAwake;
  std::function<void(Recorder&)> onDestroy;
  void Awake() override { Log("Awake"); if (onAwake) onAwake(*this); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  // The line is written before the hook runs, so whatever the hook causes appears after it in the
  // log, as in k.Update followed by v.OnDisable.
  void Update() override { Log("Update"); if (onUpdate) onUpdate(*this); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); if (onDestroy) onDestroy(*this); }
  void Ping() { Log("Ping"); }

 private:
  void Log(const char* what) { if (g_log) g_log->push_back(tagName + "." + what); }
};

// SendMessage and BroadcastMessage look a handler up by its text name, so Ping has to be
// registered under that name to be reached.
ENG_REGISTER(Recorder) { b.Method("Ping", &Recorder::Ping); }

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    SceneManager::Get().RegisterScene("main", [](Scene&) { return true; });
    SceneManager::Get().LoadScene("main");
  }
  // Members are destroyed in reverse order, so log goes before engine. Callbacks fired while the
  // engine shuts down would write into a dead vector if g_log still pointed at it.
  void TearDown() override { g_log = nullptr; }
  Recorder* Add(GameObject* go, const std::string& name) {
    g_nextName = name;
    auto* r = go->AddComponent<Recorder>();
    g_nextName = "r";
    return r;
  }
  // Fixed steps depend on the frame lengths; most cases leave them out.
  std::vector<std::string> Take(bool withFixed = false) {
    std::vector<std::string> out;
    // The exchange leaves the log empty, so each expectation covers only what happened since the
    // last Take. With frames of 0.016 and a step of 0.02, the first frame has no fixed step and
    // the second, at 0.032 in all, has one; the filter hides that difference.
    for (auto& line : std::exchange(log, {}))
      if (withFixed || line.find("FixedUpdate") == std::string::npos) out.push_back(line);
    return out;
  }

  Engine engine;
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, FirstFrameRunsStartBeforeUpdateAndFixedStepsFollowTheClock) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();  // Awake and OnEnable run inside AddComponent
  EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
  engine.RunFrame(0.05);  // two fixed steps of 0.02 fit in 0.05
  EXPECT_EQ(Take(true), (Lines{"r.Start", "r.FixedUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
  engine.RunFrame(0.005);  // 0.055 in all: no step due
  EXPECT_EQ(Take(true), (Lines{"r.Update", "r.LateUpdate"}));
  engine.RunFrame(0.005);  // 0.06: the third step
  EXPECT_EQ(Take(true), (Lines{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivation) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  Recorder* r = go->AddComponent<Recorder>();
  engine.RunFrame(0.016);
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
  // The second call changes nothing and must not log another OnDisable. Start has not run yet, so
  // it stays pending until the first frame after the behaviour is enabled again.
  r->SetEnabled(false);
  r->SetEnabled(false);
  EXPECT_EQ(Take(), (Lines{"r.OnDisable"}));
  engine.RunFrame(0.016);
  EXPECT_TRUE(Take().empty()) << "a disabled behaviour neither starts nor updates";
  r->SetEnabled(true);
  engine.RunFrame(0.016);
  EXPECT_EQ(Take(), (Lines{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform()->SetParent(parent->transform());
  Add(child, "c");
  Take();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
  // Awake runs once in a component's life, so coming back brings OnEnable alone. Start is missing
  // because no frame has run.
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject* go = GameObject::Create("a");
  Recorder* first = Add(go, "a");
  first->onUpdate = [&](Recorder& self) {
    self.onUpdate = nullptr;
    g_nextName = "b";
    self.gameObject()->AddComponent<Recorder>();
    g_nextName = "r";
  };
  engine.RunFrame(0.016);
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  // b woke inside a's Update but got neither Update nor LateUpdate in that frame. Pending Starts
  // all run before the first Update, which puts b.Start ahead of a.Update.
  engine.RunFrame(0.016);
  EXPECT_EQ(Take(), (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtTheEndOfTheFrame) {
  GameObject* victim = GameObject::Create("v");
  GameObject* killer = GameObject::Create("k");
  // The killer's Recorder is added first although its object was created second. The expected
  // lines follow the order in which components were added, so k updates before v and the victim's
  // own Update proves that Destroy waited.
  Add(killer, "k")->onUpdate = [victim](Recorder&) { Object::Destroy(victim); };
  Add(victim, "v");
  Ref<GameObject> ref(victim);
  engine.RunFrame(0.016);
  Lines lines = Take();
  // The victim still updates this frame and goes at the end of it.
  EXPECT_EQ(lines, (Lines{"k.Awake", "k.OnEnable", "v.Awake", "v.OnEnable", "k.Start", "v.Start", "k.Update",
                          "v.Update", "k.LateUpdate", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateSkipsTheRestOfTheFrame) {
  GameObject* killer = GameObject::Create("k");
  GameObject* victim = GameObject::Create("v");
  Add(killer, "k");
  Add(victim, "v");
  engine.RunFrame(0.016);
  Take();
  // The hook is set after a full frame, so the Start lines are out of the way. The victim comes
  // later in the update list and leaves it while the list is being walked, hence no v.Update or
  // v.LateUpdate.
  killer->GetComponent<Recorder>()->onUpdate = [victim](Recorder&) { Object::DestroyImmediate(victim); };
  engine.RunFrame(0.016);
  EXPECT_EQ(Take(), (Lines{"k.Update", "v.OnDisable", "v.OnDestroy", "k.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectDestroyingItselfInUpdateIsSafe) {
  GameObject* go = GameObject::Create("self");
  // The hook belongs to the Recorder it destroys and runs inside that Recorder's Update. OnDestroy
  // must be its last line, with no LateUpdate after it.
  Add(go, "s")->onUpdate = [](Recorder& self) { Object::DestroyImmediate(self.gameObject()); };
  engine.RunFrame(0.016);
  Lines lines = Take();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "s.OnDestroy");
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  Object::Destroy(go, 0.1f);
  // Five frames reach 0.080, short of the 0.1 delay; seven reach 0.112 and pass it.
  engine.RunFrames(5, 0.016);
  EXPECT_TRUE(ref);
  engine.RunFrames(2, 0.016);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ALaterDestroyWithAnEarlierDueTimeWins) {
  GameObject* go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  Object::Destroy(go, 10.0f);
  Object::Destroy(go);
  engine.RunFrame(0.016);
  EXPECT_FALSE(ref) << "the plain Destroy takes effect at the end of this frame";
  GameObject* late = GameObject::Create("b");
  Ref<GameObject> lateRef(late);
  Object::Destroy(late, 0.05f);
  Object::Destroy(late, 1.0f);  // a later due time does not postpone it
  // Four frames add 0.064, past the 0.05 delay but far from 1.0, so only the earlier due time can
  // explain the object being gone.
  engine.RunFrames(4, 0.016);
  EXPECT_FALSE(lateRef);
}

TEST_F(LifecycleTest, DestroyAskedByAnOnDestroyAtTheEndOfTheFrameActsThatFrame) {
  GameObject* first = GameObject::Create("a");
  GameObject* second = GameObject::Create("b");
  Ref<GameObject> secondRef(second);
  // The request for b arrives while a is being destroyed at the end of the frame. Requests added
  // during that work must be handled before the frame ends, not left for the next one.
  Add(first, "a")->onDestroy = [second](Recorder&) { Object::Destroy(second); };
  engine.RunFrame(0.016);
  Object::Destroy(first);
  engine.RunFrame(0.016);
  EXPECT_FALSE(secondRef);
}

TEST_F(LifecycleTest, RefReadsNullAfterDestroyAndDeadRefsCompareEqual) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Ref<GameObject> ra(a), rb(b), ra2(a);
  Ref<Recorder> rc(a->AddComponent<Recorder>());
  EXPECT_TRUE(ra == ra2);
  EXPECT_FALSE(ra == rb);
  Object::DestroyImmediate(a);
  EXPECT_FALSE(ra);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_FALSE(rc) << "components die with their object";
  Object::Destroy(b);
  EXPECT_TRUE(rb) << "Destroy waits for the end of the frame";
  engine.RunFrame(0.016);
  EXPECT_FALSE(rb);
  EXPECT_TRUE(ra == rb);
  // raw() still gives the stored address after the object has died. The two addresses differ, so
  // the equality above comes from both being dead and not from equal pointers.
  EXPECT_NE(ra.raw(), rb.raw());
}

TEST_F(LifecycleTest, InstanceIdsAreNeverReused) {
  int first = GameObject::Create("a")->GetInstanceID();
  Object::DestroyImmediate(GameObject::Find("a"));
  engine.RunFrame(0.016);
  EXPECT_GT(GameObject::Create("b")->GetInstanceID(), first);
}

TEST_F(LifecycleTest, MessagesReachRegisteredHandlersInTheSubtree) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(root->transform());
  Add(root, "root");
  Add(child, "child");
  Take();
  root->SendMessage("Ping");
  EXPECT_EQ(Take(), (Lines{"root.Ping"}));
  root->BroadcastMessage("Ping");
  EXPECT_EQ(Take(), (Lines{"root.Ping", "child.Ping"}));
  ConsoleCapture capture;
  // With true as the last argument, a message that finds no handler is reported in the console by
  // name.
  root->SendMessage("Nobody", {}, true);
  EXPECT_TRUE(capture.Contains("Nobody"));
}

TEST_F(LifecycleTest, MessagesSkipObjectsInactiveInTheHierarchy) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child");
  GameObject* grandchild = GameObject::Create("grandchild");
  child->transform()->SetParent(root->transform());
  grandchild->transform()->SetParent(child->transform());
  Add(root, "root");
  Add(child, "child");
  Add(grandchild, "grandchild");
  // The grandchild stays active in itself and is silenced only through its parent. The Take below
  // discards the OnDisable lines this causes.
  child->SetActive(false);
  Take();
  root->BroadcastMessage("Ping");
  EXPECT_EQ(Take(), (Lines{"root.Ping"})) << "an inactive branch hears nothing";
  child->BroadcastMessage("Ping");
  grandchild->SendMessage("Ping");
  EXPECT_TRUE(Take().empty()) << "not even when it is sent to directly";
  root->SetActive(false);
  Take();
  root->SendMessage("Ping");
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, FindsActiveObjectsByNameAndPath) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(root->transform());
  EXPECT_EQ(GameObject::Find("child"), child);
  EXPECT_EQ(GameObject::Find("root/child"), child);
  child->SetActive(false);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  EXPECT_EQ(root->transform()->Find("child"), child->transform()) << "transform lookup sees inactive children";
}

TEST_F(LifecycleTest, FindObjectsOfTypeSeesActiveObjectsOnly) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  c->transform()->SetParent(a->transform());
  Add(a, "a");
  Add(b, "b");
  Add(c, "c");
  EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 3u);
  a->SetActive(false);
  auto found = GameObject::FindObjectsOfType<Recorder>();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->gameObject(), b);
}

TEST_F(LifecycleTest, ReparentKeepsWorldPlacement) {
  GameObject* parent = GameObject::Create("p");
  parent->transform()->SetPosition(Vector3(10, 0, 0));
  parent->transform()->SetLocalScale(Vector3(2, 2, 2));
  parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* child = GameObject::Create("c");
  child->transform()->SetPosition(Vector3(1, 2, 3));
  // The parent is scaled by 2, so keeping the child's world scale at 1 means its local scale has
  // to become 0.5. Its local position changes likewise while the world position stays at (1, 2,
  // 3).
  child->transform()->SetParent(parent->transform());
  Vector3 p = child->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(p.z, 3, 1e-4);
  EXPECT_NEAR(child->transform()->lossyScale().x, 1, 1e-5);
  child->transform()->SetParent(nullptr, false);
  EXPECT_EQ(child->transform()->parent(), nullptr);
  EXPECT_EQ(child->scene(), SceneManager::Get().GetActiveScene());
}

TEST_F(LifecycleTest, ObjectSpawnedByOnDestroyDuringUnloadGoesWithTheScene) {
  GameObject* dying = GameObject::Create("d");
  Recorder* spawner = Add(dying, "d");
  Ref<Recorder> spawned;
  spawner->onDestroy = [&](Recorder&) { spawned = Ref<Recorder>(Add(GameObject::Create("s"), "s")); };
  engine.RunFrame(0.016);
  SceneManager::Get().LoadScene("main");  // unloads the old scene
  // A Ref that was never set also reads false. The raw pointer shows that the hook ran and made
  // the object, which gives the next check its meaning.
  ASSERT_TRUE(spawned.raw());
  EXPECT_FALSE(spawned) << "an object made while its scene unloads is destroyed with it";
  EXPECT_EQ(engine.behaviourCount(), 0u) << "nothing left in the update list";
  Take();
  engine.RunFrame(0.016);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, ChildAttachedByOnDestroyGoesWithItsParent) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform()->SetParent(parent->transform());
  Ref<Recorder> spawned;
  // The new object joins the parent while the parent's children are already being destroyed, so a
  // list of children taken beforehand would miss it.
  Add(child, "c")->onDestroy = [&](Recorder&) {
    GameObject* s = GameObject::Create("s");
    s->transform()->SetParent(parent->transform());
    spawned = Ref<Recorder>(Add(s, "s"));
  };
  engine.RunFrame(0.016);
  Object::DestroyImmediate(parent);
  ASSERT_TRUE(spawned.raw());
  EXPECT_FALSE(spawned) << "a dead parent keeps no live children";
  EXPECT_EQ(engine.behaviourCount(), 0u);
  Take();
  engine.RunFrames(2, 0.016);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, BehaviourFreedUnderADroppedTemplateLeavesTheUpdateList) {
  GameObject* go = GameObject::Create("a");
  Add(go, "a");
  engine.RunFrame(0.016);
  {
    std::shared_ptr<GameObject> holder = GameObject::CreateDetached("holder");
    // Reparenting hands the object over to the holder, and the end of the scope drops the holder's
    // shared_ptr. The Recorder is then freed with no Destroy call, so leaving the update list
    // cannot depend on that call. go dangles from there on.
    go->transform()->SetParent(holder->transform());
  }  // the object goes with the template that owned it, without being destroyed
  EXPECT_EQ(engine.behaviourCount(), 0u);
  engine.RunFrames(2, 0.016);  // must not visit the freed behaviour
}

TEST_F(LifecycleTest, DestroyingATransformAloneIsRefused) {
  GameObject* go = GameObject::Create("a");
  go->transform()->SetPosition(Vector3(1, 2, 3));
  ConsoleCapture capture;
  Object::DestroyImmediate(go->transform());
  Object::Destroy(go->transform());
  // Destroy is deferred, so frames must pass before the Transform can be said to have survived it.
  engine.RunFrames(2, 0.016);
  EXPECT_TRUE(capture.Contains("Transform"));
  EXPECT_TRUE(go->alive());
  ASSERT_NE(go->GetComponent<Transform>(), nullptr) << "an object keeps its one Transform";
  EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace eng
