// Scene loading for loading screens, and the shader registry.
#include <gtest/gtest.h>

#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/Assets.h"
#include "content/bundles/LoadingManager.h"
#include "content/bundles/ShaderMgr.h"
#include "engine/content/TextAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/content/bundles/BundleFixture.h"
#include "toolkit/CameraGroup.h"

namespace bundles_test {
namespace {

using Kel::LoadingManager;

// Each case has one bundle with a scene, one with three text assets, and a scene registered in
// code, so both the bundle path and the built-in path can be driven through Load. The loader is
// fetched once per case and keeps its progress figures between loads, which some cases rely on.
class LoadingManagerTest : public BundleTest {
 protected:
  void SetUp() override {
    WriteContent({{"level.qv", {}, {{"Assets/Bundles/level/Room.scene", eng::AssetKind::Scene,
                                      R"({"roots": [{"name": "RoomRoot"}]})", ""}}},
                  {"prop.qv", {}, {{"Assets/Bundles/prop/a.txt", eng::AssetKind::Text, "a", ""},
                                   {"Assets/Bundles/prop/b.txt", eng::AssetKind::Text, "b", ""},
                                   {"Assets/Bundles/prop/c.txt", eng::AssetKind::Text, "c", ""}}}});
    ASSERT_TRUE(Init());
    // The builder makes its root with GameObject::Create and leaves the scene it is handed unused,
    // so finding "FixedRoot" later shows that the builder ran.
    eng::SceneManager::Get().RegisterScene("Fixed", [](eng::Scene& scene) {
      eng::GameObject* root = eng::GameObject::Create("FixedRoot");
      (void)scene;
      (void)root;
      return true;
    });
    loader = LoadingManager::Instance();
    ASSERT_NE(loader, nullptr);
  }
  // Loads and records every figure until the scene is in.
  std::vector<int> Load(const std::string& bundle, const std::string& scene, bool isFixed, bool fivePart = false) {
    // A case may call Load several times, so both names are emptied first. A name left from the
    // load before would end the wait below at once. The figures are cut to whole numbers for
    // comparing.
    std::vector<int> figures;
    completed.clear();
    failed.clear();
    auto update = [&figures](float f) { figures.push_back(static_cast<int>(f)); };
    auto complete = [this](const std::string& name) { completed = name; };
    auto fail = [this](const std::string& name) { failed = name; };
    // The five-argument overload takes no isFixed, so that parameter counts only for the long
    // form. The wait after it ends on either callback, because a load that fails gives no
    // completed name.
    if (fivePart) loader->LoadSceneByName(bundle, scene, update, complete, fail);
    else loader->LoadSceneByName(bundle, scene, update, complete, isFixed, fail);
    RunUntil([&] { return !completed.empty() || !failed.empty(); });
    return figures;
  }

  LoadingManager* loader = nullptr;
  std::string completed;
  std::string failed;
};

TEST_F(LoadingManagerTest, ABundleSceneReportsUnloadBundleAndTheClimb) {
  // The returned handles are dropped here, yet the registry still counts three. They are what the
  // unload phase works through.
  for (const char* name : {"a", "b", "c"}) Kel::AssetBundleManager::LoadResource<eng::TextAsset>("prop", name);
  ASSERT_EQ(Kel::Assets::assets.size(), 3u);
  // Three handles give three unload figures, 0, 0 and 15, and 75 belongs to the bundle. The
  // display then climbs by 30 until it is no longer below the target of 100: 90 is still short, so
  // it ends on 120.
  EXPECT_EQ(Load("level", "Room", false), (std::vector<int>{0, 0, 15, 75, 30, 60, 90, 120}));
  EXPECT_EQ(completed, "Room");
  EXPECT_NE(eng::GameObject::Find("RoomRoot"), nullptr);
  EXPECT_EQ(loader->GetDisplayProgress(), 120);
  EXPECT_EQ(loader->destProgress(), 100);
}

// With an empty bundle name and isFixed set there is no bundle phase, so only the climb is left.
// The count of 75 is checked apart from the whole list so that a failure names that figure.
TEST_F(LoadingManagerTest, ABuiltInSceneNeverReports75) {
  const std::vector<int> figures = Load("", "Fixed", true);
  EXPECT_EQ(std::count(figures.begin(), figures.end(), 75), 0);
  EXPECT_EQ(figures, (std::vector<int>{30, 60, 90, 120})) << "no handles, so no unload figures";
  EXPECT_EQ(completed, "Fixed");
  EXPECT_NE(eng::GameObject::Find("FixedRoot"), nullptr);
}

// The first load leaves the display at 120. The short form keeps it there, so after 15 for the one
// handle and 75 for the bundle there is nothing to climb. The long form starts the climb again
// from 30.
TEST_F(LoadingManagerTest, TheShortFormGoesOnFromTheLastFigures) {
  Load("level", "Room", false);
  // The first scene's handle is the one handle the unload phase sees.
  EXPECT_EQ(Load("level", "Room", false, true), (std::vector<int>{15, 75})) << "the display is past 100 already";
  EXPECT_EQ(completed, "Room");
  // That handle was given back when its scene was unloaded, so this unload phase sees none.
  EXPECT_EQ(Load("level", "Room", false), (std::vector<int>{75, 30, 60, 90, 120}));
}

TEST_F(LoadingManagerTest, TheGameCameraIsSwitchedOffBeforeTheChange) {
  eng::GameObject* rig = eng::GameObject::Create("Rig");
  auto* camera = rig->AddComponent<eng::Camera>();
  auto* group = rig->AddComponent<Kel::CameraGroup>();
  group->gameCamera = eng::Ref<eng::Camera>(camera);
  ASSERT_EQ(Kel::CameraGroup::Instance(), group);
  // No frame runs between this call and the check, so the camera has to be off by the time the
  // call returns. The loader is not given the group and must reach it by itself. Empty callbacks
  // are accepted.
  loader->LoadSceneByName("level", "Room", {}, {}, false, {});
  EXPECT_FALSE(camera->enabled());
}

TEST_F(LoadingManagerTest, AMissingSceneFails) {
  Load("level", "Nowhere", false);
  EXPECT_EQ(failed, "Nowhere");
  EXPECT_TRUE(console.Contains("no find scene:Nowhere"));
  // Load empties the failed name first, so the check after it sees the result of this load and not
  // of the one before.
  Load("", "NotBuiltIn", true);
  EXPECT_EQ(failed, "NotBuiltIn") << "an unknown built-in scene fails too";
}

TEST_F(LoadingManagerTest, AddingASceneKeepsTheRestAndTheFigures) {
  auto kept = Kel::AssetBundleManager::LoadResource<eng::TextAsset>("prop", "a");
  std::vector<int> figures;
  std::string added;
  loader->LoadSceneAddtive("level", "Room", [&](float f) { figures.push_back(int(f)); },
                           [&](const std::string& name) { added = name; });
  ASSERT_TRUE(RunUntil([&] { return !added.empty(); }));
  EXPECT_EQ(added, "Room");
  // An added scene reports a single 0 and leaves the display at 0: there is neither an unload
  // phase nor a climb.
  EXPECT_EQ(figures, std::vector<int>{0});
  EXPECT_NE(eng::SceneManager::Get().GetSceneByName("main"), nullptr);
  EXPECT_NE(Kel::AssetBundleManager::GetAsset("prop", "a"), nullptr) << "no StartUnload";
  EXPECT_EQ(loader->GetDisplayProgress(), 0);

  added.clear();
  loader->LoadFixedSceneAddtive("Fixed", {}, [&](const std::string& name) { added = name; });
  ASSERT_TRUE(RunUntil([&] { return !added.empty(); }));
  // The three are "main", "Room" and "Fixed", since neither of the two loads replaced anything.
  EXPECT_EQ(eng::SceneManager::Get().sceneCount(), 3);
  loader->UnloadSceneByName("Fixed");
  // The unloaded scene is looked for only after a frame has run.
  engine->RunFrame(kFrame);
  EXPECT_EQ(eng::SceneManager::Get().GetSceneByName("Fixed"), nullptr);
}

TEST_F(LoadingManagerTest, ShadersAreFoundOnlyOnceTheRegistryIsFilled) {
  auto engineShader = std::make_shared<eng::Shader>("Test/EngineOnly");
  eng::Shader::Register(engineShader);
  auto listed = std::make_shared<eng::Shader>("Test/Listed");
  auto* shaders = eng::GameObject::Create("Shaders")->AddComponent<Kel::ShaderMgr>();
  // The list holds one shader twice and a null entry, and the fill has to get through both.
  shaders->m_shaderList = {eng::Ref<eng::Shader>(listed), eng::Ref<eng::Shader>(listed), nullptr};

  console.Clear();
  EXPECT_EQ(shaders->FindShader("Test/EngineOnly"), nullptr);
  EXPECT_FALSE(console.Contains("Could not find")) << "before the fill: nothing, quietly";
  engine->RunFrame(kFrame);  // Start fills it
  EXPECT_TRUE(shaders->hasInit());
  EXPECT_EQ(shaders->FindShader("Test/Listed"), listed.get());
  // This shader is not in the list, so it is found through the engine's own registry, which is
  // asked only after the fill.
  EXPECT_EQ(shaders->FindShader("Test/EngineOnly"), engineShader.get());
  EXPECT_EQ(shaders->FindShader("Test/None"), nullptr);
  EXPECT_TRUE(console.Contains("Could not find a shader named Test/None"));

  // With the list empty, a second load must change nothing, while a reload builds the registry
  // anew and loses "Test/Listed". That shader was not registered with the engine, so the second
  // look-up finds nothing either.
  shaders->m_shaderList.clear();
  shaders->LoadAndCompilerAllShaders("");
  EXPECT_EQ(shaders->FindShader("Test/Listed"), listed.get()) << "filled once";
  shaders->ReloadAndCompilerAllShaders("");
  EXPECT_EQ(shaders->FindShader("Test/Listed"), nullptr);
  // The engine's registry is reached through static calls and outlives this case, so the entry is
  // taken out by hand.
  eng::Shader::Unregister("Test/EngineOnly");
}

}  // namespace
}  // namespace bundles_test
