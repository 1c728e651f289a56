// The UI root's reload after a content update, and the behaviour binder's attached entities.
#include <gtest/gtest.h>

#include "content/data/DataJson.h"
#include "content/data/DataSqlite.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "stepflow/deform/MonoLikeEntity.h"
#include "tests/ui/UIFrameworkFixture.h"
#include "ui/page/UI.h"
#include "world/config/Item.h"

namespace uitest {
namespace {

using UIRootTest = UIFrameworkTest;

TEST_F(UIRootTest, TheRowRegistryOfTheReloadReadsTheBuiltInTextResources) {
  // Starts with the registry closed, so the non-null check further down proves that the reload
  // opened it.
  Kel::DataJson::Close();
  eng::Resources::Add("Settings/items", std::make_shared<eng::TextAsset>("items", R"({"a": {"id": 7, "value": "Cup"}})"));
  bool reloaded = false;
  root->Reload([&] { reloaded = true; });
  // The callback may come at once or some frames later. The limit of three turns a missing
  // callback into a failed assertion instead of an endless loop.
  for (int i = 0; i < 3 && !reloaded; ++i) Frame();
  ASSERT_TRUE(reloaded);
  ASSERT_NE(Kel::DataJson::DS(), nullptr);
  auto rows = Kel::DataJson::DS()->GetData<Kel::Item>("items");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id(), 7);
  EXPECT_EQ(rows[0]->value(), "Cup");
  // The registry, the database and the resources are global, so they are emptied for the tests
  // that follow.
  Kel::DataJson::Close();
  Kel::DataSqlite::Close();
  eng::Resources::Clear();
}

// An entity that writes each call it receives.
class NotingEntity : public Kel::MonoLikeEntity {
 public:
  // The entity keeps a reference to the list, so the list has to outlive it. needUpdate belongs to
  // the base class and can't be set in the initializer list.
  NotingEntity(std::string name, bool updates, std::vector<std::string>& lines)
      : name_(std::move(name)), lines_(lines) {
    needUpdate = updates;
  }
  // The namespace part is there for the lookup test, which asks for the same short name under
  // another prefix.
  std::string FullTypeName() const override { return "Game.Workers.NotingEntity"; }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { lines_.push_back(name_ + "." + what); }
  std::string name_;
  std::vector<std::string>& lines_;
};

// Same behaviour under a different type name, so that a lookup by name can tell the two entities
// apart.
class OtherEntity : public NotingEntity {
 public:
  using NotingEntity::NotingEntity;
  std::string FullTypeName() const override { return "OtherEntity"; }
};

using BinderEntityTest = UIFrameworkTest;

TEST_F(BinderEntityTest, APagesBinderDrivesItsEntitiesAndDropsThemWithThePage) {
  auto info = Info("PageA", Kel::UI::s_popWinMid);
  Kel::UIManager::Instance().ShowUI(info);
  // No frame runs in between: the binder is expected as soon as ShowUI returns.
  Kel::ViewBinder* binder = info->gameView.get();
  ASSERT_NE(binder, nullptr);
  std::vector<std::string> lines;
  auto worker = std::make_shared<NotingEntity>("worker", true, lines);
  auto idle = std::make_shared<OtherEntity>("idle", false, lines);
  EXPECT_EQ(binder->AddHotFixComponent(worker), worker);
  binder->AddHotFixComponent(idle);
  // Attaching calls OnEnable and Start at once, before a frame runs, and does so for the entity
  // without updates too.
  EXPECT_EQ(lines, (std::vector<std::string>{"worker.OnEnable", "worker.Start", "idle.OnEnable", "idle.Start"}));
  lines.clear();
  engine.RunFrame(0.02);  // one physics step
  EXPECT_EQ(lines, (std::vector<std::string>{"worker.FixedUpdate", "worker.Update", "worker.LateUpdate"}))
      << "an entity without needUpdate gets no per-frame calls";

  // The lookup compares what follows the last dot: "Other.Place.NotingEntity" finds the worker,
  // whose full name is "Game.Workers.NotingEntity".
  EXPECT_EQ(binder->GetHotFixComponent("Other.Place.NotingEntity"), worker) << "found by the short name";
  EXPECT_EQ(binder->GetHotFixComponent("OtherEntity"), idle);
  EXPECT_EQ(binder->GetHotFixComponent("Nobody"), nullptr);

  lines.clear();
  binder->RemoveHotFixComponent(idle);
  binder->RemoveHotFixComponent(idle);  // no longer attached: nothing
  EXPECT_EQ(lines, (std::vector<std::string>{"idle.OnDestroy"}));
  lines.clear();
  Kel::UIManager::Instance().CloseUI(info);
  // Gives the closed page a frame to be destroyed before the checks.
  Frame();
  EXPECT_TRUE(lines.empty()) << "the page goes, its entities get no call";
  // A count of 1 is the test's own pointer, so the binder no longer holds the entity.
  EXPECT_EQ(worker.use_count(), 1) << "and are let go";
}

}  // namespace
}  // namespace uitest
