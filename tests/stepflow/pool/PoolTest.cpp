#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/ResetCoreServicesForTests.h"
#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "stepflow/pool/PoolManager.h"

namespace Kel {
namespace {

std::vector<std::string>* g_messages = nullptr;

// Notes the pool's messages with the object's state at the time.
class PoolProbe : public eng::Behaviour {
  ENG_TYPE(PoolProbe, eng::Behaviour)
 public:
  void OnSpawned() { Note("spawned"); }
  void OnDespawned() { Note("despawned"); }

 private:
  void Note(const char* what) {
    if (g_messages)
      g_messages->push_back(std::string(what) + (gameObject()->activeInHierarchy() ? " active" : " inactive"));
  }
};
ENG_REGISTER(PoolProbe) { b.Method("OnSpawned", &PoolProbe::OnSpawned).Method("OnDespawned", &PoolProbe::OnDespawned); }

TEST(ObjectPoolTest, RoundRobinStartsAfterTheLastLookAndGrowsWhenAllAreOut) {
  int made = 0;
  ObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(made++); }, 3);
  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(*pool.GetItem(), 1);
  EXPECT_EQ(*pool.GetItem(), 2);
  auto zero = pool.GetItem();
  EXPECT_EQ(*zero, 0);
  EXPECT_EQ(pool.CountUsedItems(), 3);
  EXPECT_EQ(*pool.GetItem(), 3) << "all out: one more is made";
  EXPECT_EQ(pool.Count(), 4);
  pool.ReleaseItem(zero);
  EXPECT_EQ(*pool.GetItem(), 0) << "the only free one";
}

TEST(ObjectPoolTest, MissingItemsAreDroppedWithoutTakingOutTheWrongOnes) {
  int made = 0;
  ObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(made++); }, 5);
  auto& list = pool.GetObjPoolContainerList();
  list[1]->SetItem(nullptr);
  list[2]->SetItem(nullptr);
  // The search looks at 1 and 2 (both missing) and takes 3.
  EXPECT_EQ(*pool.GetItem(), 3);
  ASSERT_EQ(pool.Count(), 3);
  std::vector<int> left;
  for (const auto& c : list) left.push_back(*c->Item());
  EXPECT_EQ(left, (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(*pool.GetItem(), 4) << "the search goes on after the one it took";
}

TEST(ObjectPoolTest, ReleasingAForeignItemWarnsAndClearKeepsContainersUsed) {
  ObjectPool<std::shared_ptr<int>> pool([] { return std::make_shared<int>(7); }, 1);
  auto item = pool.GetItem();
  {
    eng::ConsoleCapture capture;
    pool.ReleaseItem(std::make_shared<int>(7));
    EXPECT_TRUE(capture.Contains("This object pool does not contain the item provided: "));
  }
  pool.Clear();
  EXPECT_EQ(pool.CountUsedItems(), 0);
  pool.GetItem();
  EXPECT_EQ(pool.Count(), 2) << "the cleared container is still marked used";
}

TEST(ObjectPoolTest, AnUntypedGiveBackConvertsToTheItemTypeAndRefusesOthers) {
  eng::Engine engine;
  eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
  eng::SceneManager::Get().LoadScene("main");
  ObjectPool<eng::Ref<eng::GameObject>> pool(
      [] { return eng::Ref<eng::GameObject>(eng::GameObject::Create("item")); }, 1);
  eng::GameObject* item = pool.GetItem().get();
  eng::ConsoleCapture capture;
  pool.ReleaseItem(static_cast<eng::Object*>(item->transform()));
  EXPECT_TRUE(capture.Contains("This object pool holds GameObject items, not Transform"));
  EXPECT_EQ(pool.CountUsedItems(), 1) << "a wrong type changes nothing";
  pool.ReleaseItem(static_cast<eng::Object*>(item));
  EXPECT_EQ(pool.CountUsedItems(), 0);
  EXPECT_EQ(pool.GetItem().get(), item) << "given back, it is handed out again";
  pool.ReleaseItem(static_cast<eng::Object*>(nullptr));
  EXPECT_TRUE(capture.Contains("This object pool does not contain the item provided: "));
}

class PoolManagerTest : public ::testing::Test {
 protected:
  PoolManagerTest() {
    ResetCoreServicesForTests();
    engine = std::make_unique<eng::Engine>();
    eng::SceneManager::Get().RegisterScene("main", [](eng::Scene&) { return true; });
    eng::SceneManager::Get().LoadScene("main");
    g_messages = &messages;
    prefab = eng::GameObject::CreateDetached("Tip");
    prefab->AddComponent<PoolProbe>();
    pools = PoolManager::Instance();
  }
  ~PoolManagerTest() override {
    g_messages = nullptr;
    engine.reset();
    ResetCoreServicesForTests();
  }

  std::unique_ptr<eng::Engine> engine;
  std::vector<std::string> messages;
  std::shared_ptr<eng::GameObject> prefab;
  PoolManager* pools = nullptr;
};

TEST_F(PoolManagerTest, SpawnMakesAPoolOfOneAndGrowsByOne) {
  eng::GameObject* first = pools->SpawnObject(prefab.get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(pools->PoolOf(prefab.get())->Count(), 1);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform()->position(), eng::Vector3::zero());
  EXPECT_EQ(first->transform()->parent(), pools->root());
  EXPECT_EQ(messages, (std::vector<std::string>{"spawned active"})) << "before SpawnObject returns";
  eng::GameObject* second = pools->SpawnObject(prefab.get(), {1, 2, 3}, eng::Quaternion::Euler(0, 90, 0));
  EXPECT_NE(second, first);
  EXPECT_EQ(pools->PoolOf(prefab.get())->Count(), 2);
  EXPECT_EQ(second->transform()->position(), eng::Vector3(1, 2, 3));
  pools->WarmPool(prefab.get(), 5);
  EXPECT_EQ(pools->PoolOf(prefab.get())->Count(), 2) << "an existing pool does not grow";
}

TEST_F(PoolManagerTest, WarmPoolMakesInactiveCopies) {
  pools->WarmPool(prefab.get(), 3);
  EXPECT_EQ(pools->PoolOf(prefab.get())->Count(), 3);
  EXPECT_EQ(pools->root()->childCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(pools->root()->GetChild(i)->gameObject()->activeSelf());
}

TEST_F(PoolManagerTest, ReleaseAtOnceOrLater) {
  for (float delay : {0.0f, -1.0f}) {
    SCOPED_TRACE(delay);
    messages.clear();
    eng::GameObject* tip = pools->SpawnObject(prefab.get());
    eng::GameObject* parent = eng::GameObject::Create("canvas");
    tip->transform()->SetParent(parent->transform());
    EXPECT_TRUE(pools->ReleaseObject(tip, delay));
    EXPECT_EQ(messages, (std::vector<std::string>{"spawned active", "despawned active"}));
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->transform()->parent(), pools->root());
    EXPECT_FALSE(pools->IsSpawned(tip));
  }
  messages.clear();
  eng::GameObject* later = pools->SpawnObject(prefab.get());
  EXPECT_TRUE(pools->ReleaseObject(later, 0.5f));
  EXPECT_TRUE(pools->ReleaseObject(later, 0.5f)) << "a second delayed release is scheduled too";
  engine->RunFrames(4, 0.1);
  EXPECT_TRUE(later->activeSelf()) << "not before the timer";
  EXPECT_TRUE(pools->IsSpawned(later));
  engine->RunFrames(3, 0.1);
  EXPECT_FALSE(later->activeSelf());
  EXPECT_EQ(messages, (std::vector<std::string>{"spawned active", "despawned active"})) << "only the first acts";
}

TEST_F(PoolManagerTest, ReleasingWhatNoPoolGaveOutChangesNothing) {
  eng::GameObject* stranger = eng::GameObject::Create("stranger");
  EXPECT_FALSE(pools->ReleaseObject(stranger, 0));
  EXPECT_TRUE(stranger->activeSelf());
  EXPECT_EQ(stranger->transform()->parent(), nullptr);
  EXPECT_FALSE(pools->ReleaseObject(nullptr, 0));
}

TEST_F(PoolManagerTest, ClearPoolDestroysEveryCopy) {
  eng::GameObject* out = pools->SpawnObject(prefab.get());
  pools->SpawnObject(prefab.get());
  eng::Ref<eng::GameObject> outRef(out);
  pools->ReleaseObject(pools->SpawnObject(prefab.get()));
  pools->ClearPool();
  engine->RunFrame(0.1);
  EXPECT_FALSE(outRef) << "spawned copies go too";
  EXPECT_EQ(pools->root()->childCount(), 0);
  EXPECT_EQ(pools->PoolOf(prefab.get()), nullptr);
  pools->SpawnObject(prefab.get());
  EXPECT_EQ(pools->PoolOf(prefab.get())->Count(), 1);
}

TEST_F(PoolManagerTest, ACopyDestroyedBySomeoneElseFreesItsPlace) {
  eng::GameObject* lost = pools->SpawnObject(prefab.get());
  eng::Ref<eng::GameObject> lostRef(lost);
  eng::Object::Destroy(lost);
  engine->RunFrame(0.1);
  ASSERT_FALSE(lostRef);
  EXPECT_TRUE(pools->ReleaseObject(lostRef.raw(), 0)) << "it was spawned: it is forgotten";
  eng::GameObject* next = pools->SpawnObject(prefab.get());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(pools->PoolOf(prefab.get())->Count(), 1) << "the dead copy's place was reused";
  EXPECT_EQ(pools->PoolOf(prefab.get())->CountUsedItems(), 1);

  // Destroyed while out and never given back: the next search drops it as well.
  eng::Object::Destroy(next);
  engine->RunFrame(0.1);
  pools->SpawnObject(prefab.get());
  EXPECT_EQ(pools->PoolOf(prefab.get())->Count(), 1);
}

}  // namespace
}  // namespace Kel
