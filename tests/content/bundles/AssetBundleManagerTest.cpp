// The asset bundle manager: the name table and its languages, loads by bundle and name,
// background loads, sprites with their fallback, release after the bound object is gone,
// scene changes, and references inside templates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "core/paths/PathHelper.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using Kel::Asset;
using Kel::AssetBundleManager;
using Kel::Assets;
using Kel::Bundles;

std::string Png(int width, int height) {
  eng::Texture2D texture(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture.SetPixel(x, y, eng::Color(x % 2, y % 2, 0, 1));
  const auto bytes = texture.EncodeToPNG();
  return std::string(bytes.begin(), bytes.end());
}

const char* kCupTemplate = R"({"name": "Cup", "components": [
  {"$type": "SampleProbe", "label": "cup", "note": {"$asset": "shared/Note"}}]})";

// A flowchart whose only wire leads past its operations.
const char* kFaultyTemplate = R"({"name": "Faulty", "components": [{"$type": "StepFlowchart",
  "Contents": [{"Name": "Pour", "Operations": [{"$type": "DebugLog"}], "Wireds": [{"Left": -1, "Right": 3}]}]}]})";

class AssetBundleManagerTest : public BundleTest {
 protected:
  void Write() {
    const std::string sheet = R"({"sprites": [{"name": "star", "rect": [0, 0, 2, 2]}, {"name": "heart", "rect": [2, 0, 2, 2]}]})";
    const std::string common = R"({"sprites": [{"name": "btn_com_1009", "rect": [0, 0, 2, 2]}]})";
    std::vector<BundleSpec> bundles = {
        {"prop.qv", {"shared.qv"},
         {{"Assets/Bundles/prop/Cup.tpl", eng::AssetKind::Template, kCupTemplate, ""},
          {"Assets/Bundles/prop/Greeting.txt", eng::AssetKind::Text, "hello", ""},
          {"Assets/Bundles/prop/Faulty.tpl", eng::AssetKind::Template, kFaultyTemplate, ""},
          {"Assets/Bundles/prop/Default/Banner.txt", eng::AssetKind::Text, "welcome", ""}}},
        {"prop_zh-cn.qv", {}, {{"Assets/Bundles/prop/Zh-cn/Banner.txt", eng::AssetKind::Text, "欢迎", ""}}},
        {"shared.qv", {}, {{"Assets/Bundles/shared/Note.txt", eng::AssetKind::Text, "shared note", ""},
                           {"Assets/Bundles/shared/Tip.txt", eng::AssetKind::Text, "shared tip", ""}}},
        {"ui.qv", {}, {{"Assets/Bundles/ui/Icons.png", eng::AssetKind::Texture, Png(4, 2), sheet}}},
        {"res_uicommon.qv", {}, {{"Assets/Bundles/res_uicommon/res_uicommon.png", eng::AssetKind::Texture, Png(2, 2), common}}},
        {"level.qv", {}, {{"Assets/Bundles/level/start.scene", eng::AssetKind::Scene,
                           R"({"roots": [{"name": "StartRoot"}]})", ""},
                          {"Assets/Bundles/level/noted.scene", eng::AssetKind::Scene,
                           R"({"roots": [{"name": "Board", "components": [
                               {"$type": "SampleProbe", "note": {"$asset": "shared/Note"}}]}]})", ""},
                          {"Assets/Bundles/level/tipped.scene", eng::AssetKind::Scene,
                           R"({"roots": [{"name": "Tipped", "components": [
                               {"$type": "SampleProbe", "note": {"$asset": "shared/Tip"}}]}]})", ""}}},
    };
    nlohmann::json table = {
        {"prop@cup", {"Assets/Bundles/prop/Cup.tpl"}},
        {"prop@greeting", {"Assets/Bundles/prop/Greeting.txt"}},
        {"prop@faulty", {"Assets/Bundles/prop/Faulty.tpl"}},
        {"prop@banner", {"Assets/Bundles/prop/Default/Banner.txt", "Assets/Bundles/prop/Zh-cn/Banner.txt"}},
        {"prop@nowhere", {"Assets/Bundles/prop/En-us/Banner.txt", "Assets/Bundles/prop/Jp/Banner.txt"}},
        {"prop@Upper", {"Assets/Bundles/prop/Greeting.txt"}},
        {"prop@missing", {"Assets/Bundles/prop/Missing.txt"}},
        {"shared@note", {"Assets/Bundles/shared/Note.txt"}},
        {"ui@ui", {"Assets/Bundles/ui/Icons.png"}},
        {"res_uicommon@res_uicommon", {"Assets/Bundles/res_uicommon/res_uicommon.png"}},
        {"level@start", {"Assets/Bundles/level/start.scene"}},
        {"level@noted", {"Assets/Bundles/level/noted.scene"}},
        {"level@tipped", {"Assets/Bundles/level/tipped.scene"}},
        {"shared@tip", {"Assets/Bundles/shared/Tip.txt"}},
    };
    WriteContent(bundles, table.dump());
  }
  void SetUp() override {
    Write();
    ASSERT_TRUE(Init());
  }
  void Sweep() { Assets::instance->UnloadUnusedAssets(); }
  static std::string Text(const std::shared_ptr<Asset>& handle) {
    auto* text = handle ? dynamic_cast<eng::TextAsset*>(handle->asset()) : nullptr;
    return text ? text->text() : "<none>";
  }
  // A component to bind handles to.
  eng::Component* Holder(const std::string& name) { return eng::GameObject::Create(name)->transform(); }
};

TEST_F(AssetBundleManagerTest, TheLookupKeyIsLowerCased) {
  EXPECT_EQ(AssetBundleManager::GetResPath("Prop", "GREETING"), "Assets/Bundles/prop/Greeting.txt");
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "greeting"), "Assets/Bundles/prop/Greeting.txt");
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "Upper"), "") << "a table key in another case is never found";
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "absent"), "");
}

TEST_F(AssetBundleManagerTest, LanguageVariantsFallBackToDefault) {
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "banner"), "Assets/Bundles/prop/Default/Banner.txt");
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "nowhere"), "") << "neither the language nor Default";
  EXPECT_EQ(Text(AssetBundleManager::LoadResource<eng::TextAsset>("prop", "banner")), "welcome");

  Kel::PathHelper::Init(Kel::EnumI18nType::kZh_cn);
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "banner"), "Assets/Bundles/prop/Default/Banner.txt")
      << "answers are cached until the cache is cleared";
  AssetBundleManager::ClearResPathCache();
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "banner"), "Assets/Bundles/prop/Zh-cn/Banner.txt");
  EXPECT_EQ(Text(AssetBundleManager::LoadResource<eng::TextAsset>("prop", "banner")), "欢迎");
  EXPECT_EQ(AssetBundleManager::GetResPath("prop", "nowhere"), "");
}

TEST_F(AssetBundleManagerTest, TwoLoadsOfAPairShareOneHandleAndOneIndexEntry) {
  auto first = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  auto second = AssetBundleManager::LoadResource<eng::TextAsset>("PROP", "Greeting");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->references(), 2);
  EXPECT_EQ(AssetBundleManager::s_loadedAssets.size(), 1u);
  EXPECT_EQ(AssetBundleManager::s_loadedAssets.begin()->second.size(), 1u);
  EXPECT_EQ(AssetBundleManager::GetAsset("prop", "GREETING"), first);
  first->Release();
  first->Release();
  Sweep();
  EXPECT_EQ(AssetBundleManager::GetAsset("prop", "greeting"), nullptr) << "the index follows the unload";
}

TEST_F(AssetBundleManagerTest, AFailedLoadKeepsNoReference) {
  for (const auto& [bundle, name] : std::vector<std::pair<std::string, std::string>>{{"prop", "missing"}, {"prop", "absent"}}) {
    console.Clear();
    EXPECT_EQ(AssetBundleManager::LoadResource<eng::TextAsset>(bundle, name), nullptr);
    EXPECT_TRUE(console.Contains("could not load res " + name + " from " + bundle));
  }
  EXPECT_EQ(AssetBundleManager::LoadResource<eng::GameObject>("prop", "greeting"), nullptr) << "of another type";
  for (const auto& handle : Assets::assets) EXPECT_EQ(handle->references(), 0) << handle->assetPath();
  Sweep();
  EXPECT_TRUE(Assets::assets.empty()) << "nothing left behind";
}

TEST_F(AssetBundleManagerTest, BackgroundLoadsCallBackOnceEvenWhenTheyFail) {
  std::vector<std::string> calls;
  auto record = [&](const std::string& bundle, const std::string& name) { calls.push_back(bundle + "/" + name); };
  AssetBundleManager::LoadResourceAsync<eng::TextAsset>("prop", "greeting", record);
  AssetBundleManager::LoadResourceAsync<eng::TextAsset>("prop", "missing", record);
  AssetBundleManager::LoadResourceAsync<eng::TextAsset>("prop", "absent", record);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "prop/greeting"), 0) << "a load that works takes frames";
  ASSERT_TRUE(RunUntil([&] { return calls.size() == 3; }));
  engine->RunFrames(3, kFrame);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(Text(AssetBundleManager::GetAsset("prop", "greeting")), "hello");
  EXPECT_EQ(AssetBundleManager::GetAsset("prop", "missing"), nullptr);
  EXPECT_EQ(AssetBundleManager::GetAsset("prop", "absent"), nullptr);
  for (const auto& handle : Assets::assets) EXPECT_EQ(handle->references(), handle->asset() ? 1 : 0);
}

TEST_F(AssetBundleManagerTest, QueuedLoadsRunOneAfterAnotherAndEmptyTheList) {
  auto list = std::make_shared<AssetBundleManager::LoadList>(
      AssetBundleManager::LoadList{{"prop", "greeting"}, {"prop", "missing"}, {"shared", "note"}});
  std::vector<std::string> order;
  AssetBundleManager::LoadResourcesQAsync(list, [&](const std::string& bundle, const std::string& name) {
    order.push_back(bundle + "/" + name);
    EXPECT_EQ(list->front().second, name) << "reported before it leaves the list";
  });
  ASSERT_TRUE(RunUntil([&] { return list->empty(); }));
  EXPECT_EQ(order, (std::vector<std::string>{"prop/greeting", "prop/missing", "shared/note"}))
      << "a failed entry does not stop the ones after it";
}

TEST_F(AssetBundleManagerTest, SpritesComeFromTheSheetOrTheFallback) {
  eng::Component* holder = Holder("Icon");
  eng::Sprite* star = AssetBundleManager::LoadSprite(holder, "ui", "star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->name(), "star");
  EXPECT_EQ(star->rect().width(), 2);
  auto sheet = AssetBundleManager::GetAsset("ui", "ui");
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->references(), 1);
  EXPECT_EQ(AssetBundleManager::LoadSprite(holder, "ui", "heart")->name(), "heart");
  EXPECT_EQ(sheet->references(), 2) << "every sprite handed out holds the sheet";

  eng::Sprite* fallback = AssetBundleManager::LoadSprite(holder, "ui", "moon");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->name(), "btn_com_1009");
  EXPECT_EQ(sheet->references(), 3) << "the missing sprite's sheet is still held for the component";

  eng::Object::Destroy(holder->gameObject());
  engine->RunFrames(2, kFrame);
  EXPECT_FALSE(sheet->unloaded());
  ASSERT_TRUE(RunUntil([&] { return sheet->unloaded(); }, 3)) << "given back after the bound object went";
}

TEST_F(AssetBundleManagerTest, ASpriteIsNotServedFromASheetThatWasUnloaded) {
  eng::Component* holder = Holder("Icon");
  ASSERT_NE(AssetBundleManager::LoadSprite(holder, "ui", "star"), nullptr);
  auto sheet = AssetBundleManager::GetAsset("ui", "ui");
  AssetBundleManager::StartUnload();
  eng::Object::DestroyImmediate(holder->gameObject());
  engine->RunFrames(3, kFrame);
  ASSERT_TRUE(sheet->unloaded());
  eng::Sprite* again = AssetBundleManager::LoadSprite(Holder("Other"), "ui", "star");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->alive());
  ASSERT_TRUE(again->texture());
  EXPECT_EQ(again->texture()->width(), 4);
}

TEST_F(AssetBundleManagerTest, ABoundHandleIsGivenBackOneOrTwoFramesAfterItsObjectIsDestroyed) {
  auto handle = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  eng::GameObject* owner = eng::GameObject::Create("Owner");
  AssetBundleManager::AutoReleaseOnDestroy(owner, handle);
  engine->RunFrame(kFrame);
  EXPECT_EQ(handle->references(), 1);
  eng::Object::Destroy(owner);
  engine->RunFrame(kFrame);  // destroyed at the end of this frame
  EXPECT_EQ(handle->references(), 1) << "not in the frame of destruction";
  int frames = 0;
  while (handle->references() > 0 && frames < 5) {
    engine->RunFrame(kFrame);
    ++frames;
  }
  EXPECT_GE(frames, 1);
  EXPECT_LE(frames, 2);
  EXPECT_EQ(handle->references(), 0);
}

TEST_F(AssetBundleManagerTest, StartUnloadGivesBackSceneHandlesAndReportsEveryHandle) {
  auto scene = AssetBundleManager::LoadLevel("level", "start");
  auto text = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  Assets::LoadAsync<eng::TextAsset>("Assets/Bundles/shared/Note.txt");
  ASSERT_EQ(Assets::assets.size(), 3u);
  std::vector<std::pair<int, int>> progress;
  bool finished = false;
  console.Clear();
  AssetBundleManager::StartUnload([&] { finished = true; },
                                  [&](int done, int total) { progress.emplace_back(done, total); });
  EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_TRUE(finished);
  EXPECT_EQ(scene->references(), 0);
  EXPECT_EQ(text->references(), 1);
  EXPECT_TRUE(console.Contains("引用计数为1,请确认是否是不需要清理的资源:Assets/Bundles/prop/Greeting.txt"));
  EXPECT_TRUE(AssetBundleManager::s_loadedAssets.empty());
}

TEST_F(AssetBundleManagerTest, ScenesLoadFromTheirBundles) {
  auto keep = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  auto* manager = eng::GameObject::Create("Manager")->AddComponent<AssetBundleManager>();
  ASSERT_EQ(AssetBundleManager::Instance(), manager);
  bool added = false;
  manager->LoadSceneAsync("level", "start", true, [&] { added = true; });
  ASSERT_TRUE(RunUntil([&] { return added; }));
  EXPECT_NE(eng::SceneManager::Get().GetSceneByName("start"), nullptr);
  EXPECT_NE(AssetBundleManager::GetAsset("prop", "greeting"), nullptr) << "adding a scene unloads nothing";

  eng::SceneManager::Get().MoveToPersistent(manager->gameObject());
  bool replaced = false;
  manager->LoadSceneAsync("level", "start", false, [&] { replaced = true; });
  EXPECT_TRUE(AssetBundleManager::s_loadedAssets.empty()) << "replacing starts with StartUnload";
  ASSERT_TRUE(RunUntil([&] { return replaced; }));
  EXPECT_EQ(eng::SceneManager::Get().sceneCount(), 1);
  EXPECT_NE(eng::GameObject::Find("StartRoot"), nullptr);

  bool missing = false;
  manager->LoadSceneAsync("level", "nowhere", false, [&] { missing = true; });
  EXPECT_TRUE(missing) << "no such scene: the callback at once";

  manager->LoadScene("level", "start", false);
  EXPECT_NE(eng::GameObject::Find("StartRoot"), nullptr);
}

TEST_F(AssetBundleManagerTest, AContentResetFinishesOneFrameLater) {
  auto handle = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  bool finished = false;
  AssetBundleManager::ResetManifestAsset([&] { finished = true; });
  EXPECT_FALSE(finished);
  EXPECT_EQ(handle->references(), 0);
  EXPECT_TRUE(AssetBundleManager::s_loadedAssets.empty());
  engine->RunFrame(kFrame);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(console.Contains("重新载入AB相关文件: True"));
  EXPECT_TRUE(Bundles::manifest);
}

TEST_F(AssetBundleManagerTest, TemplateReferencesStayLoadedWhileTheirBundleIsOpen) {
  auto cup = AssetBundleManager::LoadResource<eng::GameObject>("prop", "cup");
  ASSERT_TRUE(cup);
  auto* probe = static_cast<eng::GameObject*>(cup->asset())->GetComponent<SampleProbe>();
  ASSERT_NE(probe, nullptr);
  ASSERT_TRUE(probe->note);
  EXPECT_EQ(probe->note->text(), "shared note");
  auto note = AssetBundleManager::GetAsset("shared", "note");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->references(), 1) << "held by the bundle whose template references it";

  engine->RunFrames(3, kFrame);
  EXPECT_TRUE(probe->note) << "kept while the template is loaded";
  cup->Release();
  for (int i = 0; i < 6 && !note->unloaded(); ++i) engine->RunFrame(kFrame);
  EXPECT_TRUE(note->unloaded()) << "given back when the template's bundle closed";
  EXPECT_EQ(Bundles::Find("shared.qv"), nullptr);
  EXPECT_EQ(Bundles::Find("prop.qv"), nullptr);
}

TEST_F(AssetBundleManagerTest, SceneReferencesLiveAsLongAsTheScene) {
  ASSERT_TRUE(AssetBundleManager::LoadLevel("level", "noted"));
  ASSERT_NE(eng::SceneManager::Get().LoadScene("noted"), nullptr);
  auto* board = eng::GameObject::Find("Board");
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->GetComponent<SampleProbe>()->note);
  auto note = AssetBundleManager::GetAsset("shared", "note");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->references(), 1);
  engine->RunFrames(2, kFrame);
  EXPECT_EQ(note->references(), 1) << "held while the scene is open";
  eng::SceneManager::Get().LoadScene("main");
  EXPECT_TRUE(note->unloaded()) << "bound to the scene's marker, given back with the scene";
}

TEST_F(AssetBundleManagerTest, ALoadAtOnceWhileItsBundleOpensInTheBackgroundGetsTheObject) {
  bool called = false;
  AssetBundleManager::LoadResourceAsync<eng::TextAsset>("prop", "greeting",
                                                        [&](const std::string&, const std::string&) { called = true; });
  auto now = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  EXPECT_EQ(Text(now), "hello");
  auto banner = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "banner");
  EXPECT_EQ(Text(banner), "welcome") << "a later load is not handed an empty handle";
  ASSERT_TRUE(RunUntil([&] { return called; }));
  EXPECT_EQ(Text(AssetBundleManager::GetAsset("prop", "greeting")), "hello");
}

TEST_F(AssetBundleManagerTest, AnAddedScenesReferencesGoWithItAndTheActiveScenesStay) {
  auto& scenes = eng::SceneManager::Get();
  engine->RunFrame(kFrame);  // the sweep marks the open scene
  ASSERT_TRUE(AssetBundleManager::LoadLevel("level", "noted"));
  ASSERT_NE(scenes.LoadScene("noted"), nullptr);
  engine->RunFrame(kFrame);
  auto note = AssetBundleManager::GetAsset("shared", "note");
  ASSERT_TRUE(note);
  ASSERT_TRUE(AssetBundleManager::LoadLevel("level", "tipped"));
  eng::Scene* tipped = scenes.LoadScene("tipped", eng::LoadSceneMode::Additive);
  ASSERT_NE(tipped, nullptr);
  auto tip = AssetBundleManager::GetAsset("shared", "tip");
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->references(), 1);
  EXPECT_EQ(note->references(), 1);
  engine->RunFrames(2, kFrame);

  scenes.UnloadScene(tipped);
  EXPECT_TRUE(tip->unloaded()) << "the added scene's content goes with it";
  EXPECT_FALSE(note->unloaded());
  EXPECT_EQ(note->references(), 1) << "the active scene keeps its own";
  engine->RunFrames(3, kFrame);
  EXPECT_EQ(note->references(), 1);
  ASSERT_NE(eng::GameObject::Find("Board"), nullptr);
  EXPECT_TRUE(eng::GameObject::Find("Board")->GetComponent<SampleProbe>()->note);
}

TEST_F(AssetBundleManagerTest, ABundledTemplateWithAFaultyFlowchartIsRefusedAtLoadNamingIt) {
  EXPECT_EQ(AssetBundleManager::LoadResource<eng::GameObject>("prop", "faulty"), nullptr);
  EXPECT_TRUE(console.Contains("flowchart template Assets/Bundles/prop/Faulty.tpl: Faulty: step 0 \"Pour\": wire 0 "
                               "leads to operation 3, outside its 1 operations"));
  EXPECT_TRUE(AssetBundleManager::LoadResource<eng::GameObject>("prop", "cup")) << "sound templates load as before";
}

TEST_F(AssetBundleManagerTest, AnOldHandleDoesNotTakeANewerOnesIndexEntry) {
  auto sync = AssetBundleManager::LoadResource<eng::TextAsset>("prop", "greeting");
  bool done = false;
  AssetBundleManager::LoadResourceAsync<eng::TextAsset>("prop", "greeting",
                                                        [&](const std::string&, const std::string&) { done = true; });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  auto async = AssetBundleManager::GetAsset("prop", "greeting");
  ASSERT_NE(async, sync);
  sync->Release();
  Sweep();
  ASSERT_TRUE(sync->unloaded());
  EXPECT_EQ(AssetBundleManager::GetAsset("prop", "greeting"), async);
}

}  // namespace
}  // namespace bundles_test
