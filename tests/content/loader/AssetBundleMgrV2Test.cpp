// The second asset loader over bundles written here and its own two configuration files.
#include "content/loader/AssetBundleMgrV2.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <future>
#include <nlohmann/json.hpp>

#include "core/app/IEnumeratorTool.h"
#include "core/paths/PathHelper.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/threads/ThreadPool.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using Kel::AssetBundleMgrV2;
using Kel::AsyncLoadTaskGroup;
using json = nlohmann::json;

// Runs the loader inside a temporary working folder. A test writes its bundles with Text and both
// configuration files with WriteConfig before it calls Start, because Init is what reads them;
// files written later take effect only with another Init.
class AssetBundleMgrV2Test : public BundleTest {
 protected:
  AssetBundleMgrV2Test() {
    char cwd[4096];
    // If getcwd fails the name stays empty, and the destructor then skips the change back.
    if (getcwd(cwd, sizeof cwd)) previousFolder_ = cwd;
    std::filesystem::create_directories(folder.path() / "config");
    EXPECT_EQ(chdir((folder.path() / "config").c_str()), 0);  // the loader reads its files from here
    Kel::IEnumeratorTool::ResetForTests();
    AsyncLoadTaskGroup::ResetForTests();
    eng::GameObject::Create("tool")->AddComponent<Kel::IEnumeratorTool>();
    Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
  }
  ~AssetBundleMgrV2Test() override {
    // The loader is released before the shared static state is reset. The working folder is
    // restored too, since it belongs to the whole process and later tests would otherwise start in
    // this test's config folder.
    loader.reset();
    Kel::IEnumeratorTool::ResetForTests();
    AsyncLoadTaskGroup::ResetForTests();
    if (!previousFolder_.empty()) {
      EXPECT_EQ(chdir(previousFolder_.c_str()), 0);
    }
  }

  // Items are written as given, so a test can pass malformed ones. An item's AssetType is a
  // position in the types list: with the default list 0 is TextAsset and 2 is SpriteAtlas. Items
  // that serve only as dependencies use -1 and an empty load path.
  void WriteConfig(const json& items, const std::vector<std::string>& types = {"TextAsset", "GameObject", "SpriteAtlas"}) {
    WriteText(folder.path() / "config" / "ArtConfig.Info", items.dump());
    WriteText(folder.path() / "config" / "AssetTypeConfig.Info", json::array({{{"AssetTypeList", types}}}).dump());
  }
  // Both the Id and the entries of deps act as positions in the item list, so an Id should equal
  // the item's index unless a test wants it out of range.
  static json Item(int id, const std::string& loadPath, const std::string& bundle, int type, std::vector<int> deps = {}) {
    return {{"Id", id}, {"LoadPath", loadPath}, {"AssetBundlePath", bundle}, {"AssetType", type}, {"DependAssetIds", deps}};
  }
  // Each entry's content repeats its own path, so a loaded text tells which asset of which bundle
  // was returned.
  void Text(const std::string& bundle, const std::vector<std::string>& paths) {
    BundleSpec spec{bundle, {}, {}};
    for (const std::string& p : paths) spec.entries.push_back({p, eng::AssetKind::Text, "text of " + p, ""});
    WriteBundle(spec);
  }
  void Start() {
    loader = AssetBundleMgrV2::Create();
    loader->Init("");
  }
  // Returns -1 when the map has no wrapper for the bundle, which keeps "not open" apart from a
  // count of 0. The lookup ignores case: "COMMON.ab" finds common.ab.
  int Uses(const std::string& bundle) {
    auto it = loader->AssetbundleMap().find(bundle);
    return it == loader->AssetbundleMap().end() ? -1 : it->second->UseCounter;
  }
  std::string LoadText(const std::string& path) {
    auto text = loader->Load<eng::TextAsset>(path);
    return text ? text->text() : "<none>";
  }
  // Runs a fixed number of frames without waiting for a result, which suits checks that something
  // does not happen.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(kFrame);
  }

  std::shared_ptr<AssetBundleMgrV2> loader;
  std::string previousFolder_;
};

TEST_F(AssetBundleMgrV2Test, LoadsCountUsesAndUnloadsGiveThemBack) {
  Text("common.ab", {"Assets/Art/common/Shared.txt"});
  Text("ui.ab", {"Assets/Art/ui/BtnOk.txt", "Assets/Art/ui/Panel.txt"});
  WriteConfig(json::array({Item(0, "UI/BtnOk", "ui.ab", 0, {2}), Item(1, "UI/Panel", "ui.ab", 0, {2}),
                           Item(2, "", "common.ab", -1)}));
  Start();
  EXPECT_TRUE(console.Contains("【AssetbundleV2】资源加载初始化完成,资源数量:3"));
  // Load paths match regardless of case: "ui/btnok" finds the item "UI/BtnOk".
  EXPECT_EQ(LoadText("ui/btnok"), "text of Assets/Art/ui/BtnOk.txt");
  EXPECT_EQ(LoadText("UI/Panel"), "text of Assets/Art/ui/Panel.txt");
  // Each load adds one use to its own bundle and one to every dependency. Two loads from ui.ab,
  // both depending on item 2, leave ui.ab and common.ab at 2.
  EXPECT_EQ(Uses("ui.ab"), 2);
  EXPECT_EQ(Uses("COMMON.ab"), 2);

  loader->UnloadAsset("UI/Panel", false);
  EXPECT_EQ(Uses("ui.ab"), 1);
  EXPECT_EQ(Uses("common.ab"), 1);
  // Both counts stand at 1 here. The forced unload takes the bundle and its dependency out of the
  // map and closes them in the engine as well.
  loader->UnloadAsset("UI/Panel", true);
  EXPECT_EQ(Uses("ui.ab"), -1) << "a forced unload keeps no dead wrapper";
  EXPECT_EQ(Uses("common.ab"), -1);
  EXPECT_TRUE(eng::AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_EQ(LoadText("UI/BtnOk"), "text of Assets/Art/ui/BtnOk.txt") << "opens again";

  console.Clear();
  EXPECT_EQ(LoadText("UI/None"), "<none>");
  EXPECT_TRUE(console.Contains("【config】不存在资源:UI/None"));
}

TEST_F(AssetBundleMgrV2Test, PositionsOutsideTheListsAndFailedOpensAreHarmless) {
  Text("ui.ab", {"Assets/Art/ui/BtnOk.txt"});
  // Each item breaks one rule: Id 9 in a list of five, dependencies beyond both ends (7 and -1),
  // type 5 where three types exist, a bundle that was never written, and an Id that is not a
  // number. The good parts must still load.
  WriteConfig(json::array({Item(9, "UI/Far", "ui.ab", 0), Item(1, "UI/BtnOk", "ui.ab", 0, {7, -1}),
                           Item(2, "UI/Typeless", "ui.ab", 5), Item(3, "UI/Missing", "none.ab", 0),
                           json{{"Id", "one"}}}));
  Start();
  // Its id points past the list: the lookup by type refuses it, the one by name finds it.
  EXPECT_EQ(LoadText("UI/Far"), "text of Assets/Art/ui/BtnOk.txt");
  EXPECT_TRUE(console.Contains("资源编号越界"));
  // The two bad dependencies are logged and left out, and the asset itself still loads.
  EXPECT_EQ(LoadText("UI/BtnOk"), "text of Assets/Art/ui/BtnOk.txt");
  EXPECT_TRUE(console.Contains("依赖资源编号越界"));
  EXPECT_TRUE(console.Contains("资源类型不存在"));
  EXPECT_TRUE(console.Contains("配置项格式错误"));
  EXPECT_EQ(LoadText("UI/Missing"), "<none>");
  EXPECT_EQ(Uses("none.ab"), -1) << "a failed open adds no wrapper";
  EXPECT_TRUE(console.Contains("资源不存在:UI/Missing - none.ab"));
}

TEST_F(AssetBundleMgrV2Test, MissingConfigurationLoadsNothing) {
  Start();
  EXPECT_TRUE(console.Contains("配置文件不存在:ArtConfig.Info"));
  EXPECT_TRUE(console.Contains("配置文件不存在:AssetTypeConfig.Info"));
  EXPECT_EQ(LoadText("UI/BtnOk"), "<none>");
  // An unknown name is refused at once with -1 instead of a group id, and a null callback is
  // accepted.
  EXPECT_EQ(loader->AsyncLoad<eng::TextAsset>("UI/BtnOk", nullptr), -1);
}

TEST_F(AssetBundleMgrV2Test, SpritesComeOutOfTheAtlasAndListingsFilterByName) {
  eng::Texture2D sheet(4, 2);
  const std::vector<uint8_t> png = sheet.EncodeToPNG();
  // Cuts the 4x2 sheet into two 2x2 sprites side by side. The bundle holds no asset called moon,
  // only Icons.png, so the last part of the load path has to pick the sprite.
  const std::string sprites = R"({"sprites": [{"name": "star", "rect": [0, 0, 2, 2]}, {"name": "moon", "rect": [2, 0, 2, 2]}]})";
  WriteBundle({"icons.ab", {}, {{"Assets/Art/icons/Icons.png", eng::AssetKind::Texture, std::string(png.begin(), png.end()), sprites}}});
  WriteConfig(json::array({Item(0, "UI/Icons/moon", "icons.ab", 2), Item(1, "ui/BtnOk.png", "icons.ab", 0),
                           Item(2, "UI/btnCancel", "icons.ab", 0), Item(3, "UI/Sub/btnX", "icons.ab", 0),
                           Item(4, "Other/btnY", "icons.ab", 0)}));
  Start();
  auto moon = loader->Load<eng::Sprite>("UI/Icons/moon");
  ASSERT_TRUE(moon);
  EXPECT_EQ(moon->name(), "moon");
  // Folder and name filter both ignore case, subfolders are included, and results keep the
  // configuration's order and spelling. "Other/btnY" is outside the folder and moon does not match
  // the filter.
  EXPECT_EQ(loader->GetAssets("UI", "btn"), (std::vector<std::string>{"ui/BtnOk.png", "UI/btnCancel", "UI/Sub/btnX"}));
  // An empty filter accepts every name in the folder: the three buttons and moon.
  EXPECT_EQ(loader->GetAssets("UI", "").size(), 4u);
}

TEST_F(AssetBundleMgrV2Test, AsyncGroupsRunInOrderAndNamesLoadOnce) {
  Text("a.ab", {"Assets/Art/a/A.txt"});
  Text("b.ab", {"Assets/Art/b/B.txt"});
  WriteConfig(json::array({Item(0, "A", "a.ab", 0), Item(1, "B", "b.ab", 0, {0})}));
  Start();
  std::vector<std::string> done;
  // Group ids count up from 0, and a refused name uses none up: A gets 0, Nothing gets -1 and B
  // gets 1.
  EXPECT_EQ(loader->AsyncLoad<eng::TextAsset>("A", [&](eng::TextAsset* t) { done.push_back(t ? t->text() : "-"); }), 0);
  EXPECT_EQ(loader->AsyncLoad<eng::TextAsset>("Nothing", [&](eng::TextAsset*) { done.push_back("never"); }), -1);
  EXPECT_EQ(loader->AsyncLoad<eng::TextAsset>("B", [&](eng::TextAsset* t) { done.push_back(t ? t->text() : "-"); }), 1);

  std::vector<std::pair<int, int>> progress;
  std::map<std::string, eng::Object*> results;
  const std::vector<int> ids = loader->AsyncLoad(
      {"B", "A", "B", "Nothing"}, [&](int loaded, int total) { progress.emplace_back(loaded, total); },
      [&](const std::map<std::string, eng::Object*>& r) { results = r; });
  // The second "B" is folded into the first, so three distinct names remain. B and A take the next
  // ids 2 and 3, and Nothing gets -1.
  EXPECT_EQ(ids, (std::vector<int>{2, 3, -1}));
  ASSERT_TRUE(RunUntil([&] { return progress.size() == 2; }));
  EXPECT_EQ(done, (std::vector<std::string>{"text of Assets/Art/a/A.txt", "text of Assets/Art/b/B.txt"}));
  // The total counts distinct names, including the unknown one. Progress therefore stops at 2 of 3
  // and the final callback is not called.
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
  EXPECT_TRUE(results.empty()) << "a name that is not configured never completes the list";

  std::map<std::string, eng::Object*> twice;
  // Two equal names count as one, so this list does complete, with a single entry in the result.
  loader->AsyncLoad({"A", "A"}, nullptr, [&](const std::map<std::string, eng::Object*>& r) { twice = r; });
  ASSERT_TRUE(RunUntil([&] { return !twice.empty(); }));
  EXPECT_EQ(twice.size(), 1u);
}

TEST_F(AssetBundleMgrV2Test, AGroupKeepsAtMostFiveOpensPending) {
  json items = json::array();
  std::vector<int> deps;
  // Twelve dependencies and the main bundle make 13 opens for one group, well above the limit of
  // five.
  for (int i = 0; i < 12; ++i) {
    Text("dep" + std::to_string(i) + ".ab", {"Assets/Art/d/D" + std::to_string(i) + ".txt"});
    items.push_back(Item(i, "", "dep" + std::to_string(i) + ".ab", -1));
    deps.push_back(i);
  }
  Text("main.ab", {"Assets/Art/main/Main.txt"});
  items.push_back(Item(12, "Main", "main.ab", 0, deps));
  WriteConfig(items);
  Start();

  // Every worker of the pool held: the opens stay pending until released (on every way out).
  struct Gate {
    std::promise<void> promise;
    bool open = false;
    void Open() {
      // A promise accepts a value only once and throws on a second attempt. The flag lets the
      // destructor call Open again after the test already has.
      if (!open) promise.set_value();
      open = true;
    }
    // A failed ASSERT returns from the test early; without this the held workers would wait
    // forever.
    ~Gate() { Open(); }
  } release;
  // Each posted job holds its own copy of the future, which a plain std::future does not allow.
  // The copies also keep the shared state alive if a job outlasts the gate.
  std::shared_future<void> gate = release.promise.get_future().share();
  const int workers = engine->threadPool().maxThreads();
  // One blocking job per worker leaves no thread free to open a bundle.
  for (int i = 0; i < workers; ++i) engine->threadPool().Post([gate] { gate.wait(); });

  eng::Object* loaded = nullptr;
  // Kept apart from the loaded pointer, so that a callback with null is not mistaken for no
  // callback.
  bool called = false;
  loader->AsyncLoad<eng::TextAsset>("Main", [&](eng::TextAsset* t) {
    called = true;
    loaded = t;
  });
  // Gives the queued group up to ten frames to become the current one, and the ASSERT below guards
  // the dereferences that follow.
  for (int i = 0; i < 10 && !loader->curDoTask; ++i) Frames(1);
  ASSERT_TRUE(loader->curDoTask);
  size_t most = 0;
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    // The highest count is recorded as well, because the upper bound alone would also hold if the
    // group opened one bundle at a time.
    most = std::max(most, loader->curDoTask->pending().size());
    EXPECT_LE(loader->curDoTask->pending().size(), 5u);
    EXPECT_LE(AsyncLoadTaskGroup::AB_LODING_LOCK_MAP().size(), 5u);
  }
  EXPECT_EQ(most, 5u);
  // Of 13 opens five are pending, so eight still wait in the list.
  EXPECT_EQ(loader->curDoTask->taskList.size(), 8u);
  EXPECT_FALSE(called);

  release.Open();
  ASSERT_TRUE(RunUntil([&] { return called; }));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(static_cast<eng::TextAsset*>(loaded)->text(), "text of Assets/Art/main/Main.txt");
  EXPECT_EQ(loader->AssetbundleMap().size(), 13u);
  EXPECT_TRUE(AsyncLoadTaskGroup::AB_LODING_LOCK_MAP().empty());
}

TEST_F(AssetBundleMgrV2Test, CancellingTakesQueuedGroupsOnly) {
  Text("a.ab", {"Assets/Art/a/A.txt"});
  Text("b.ab", {"Assets/Art/b/B.txt"});
  WriteConfig(json::array({Item(0, "A", "a.ab", 0), Item(1, "B", "b.ab", 0)}));
  Start();
  std::vector<std::string> done;
  // The callbacks hold the list by reference, so it has to exist for as long as they can run.
  auto record = [&](const char* name) { return [&done, name](eng::TextAsset*) { done.push_back(name); }; };
  const int a = loader->AsyncLoad<eng::TextAsset>("A", record("A"));
  const int b = loader->AsyncLoad<eng::TextAsset>("B", record("B"));
  for (int i = 0; i < 10 && !loader->curDoTask; ++i) Frames(1);
  ASSERT_TRUE(loader->curDoTask);
  loader->LoadCancel(a);  // running: goes on
  loader->LoadCancel(b);
  ASSERT_TRUE(RunUntil([&] { return !done.empty(); }));
  // The extra frames give B time to appear if its cancellation had not worked.
  Frames(10);
  EXPECT_EQ(done, (std::vector<std::string>{"A"}));

  loader->AsyncLoad<eng::TextAsset>("B", record("B"));
  loader->AsyncLoad<eng::TextAsset>("A", record("A"));
  // No frame has run since these two were queued, so neither has started and both are dropped.
  loader->LoadAllCancel();
  Frames(10);
  EXPECT_EQ(done, (std::vector<std::string>{"A"}));
}

TEST_F(AssetBundleMgrV2Test, ASecondInitClosesBundlesAndReadsTheConfigurationAgain) {
  Text("a.ab", {"Assets/Art/a/A.txt"});
  Text("b.ab", {"Assets/Art/b/B.txt"});
  WriteConfig(json::array({Item(0, "A", "a.ab", 0)}));
  Start();
  EXPECT_EQ(LoadText("A"), "text of Assets/Art/a/A.txt");
  // Changes the files under a running loader. A moves to b.ab and keeps Id 0, so a mapping left
  // over from the first Init would still open a.ab.
  WriteConfig(json::array({Item(0, "A", "b.ab", 0), Item(1, "B", "b.ab", 0)}));
  loader->Init("");
  EXPECT_EQ(Uses("a.ab"), -1) << "the closed bundle's wrapper is gone";
  EXPECT_EQ(LoadText("A"), "text of Assets/Art/b/B.txt") << "A now names b.ab, whose one asset it gets";
  EXPECT_EQ(LoadText("B"), "text of Assets/Art/b/B.txt");

  // b.ab has been loaded from twice and not given back. The call closes it regardless of its use
  // count and empties both the loader's map and the engine's list.
  loader->UnloadAllAsset();
  EXPECT_TRUE(loader->AssetbundleMap().empty());
  EXPECT_TRUE(eng::AssetBundle::GetAllLoadedAssetBundles().empty());
}

}  // namespace
}  // namespace bundles_test
