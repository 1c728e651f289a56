// Counted handles and their registry: one handle per path, kind and type; the sweep;
// completion listeners; the ignore list; scene unloads.
#include <gtest/gtest.h>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/Bundles.h"
#include "content/bundles/ReleaseAssetOnDestroy.h"
#include "content/bundles/ResourcesAsset.h"
#include "content/bundles/ScenesRef.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using Kel::Asset;
using Kel::Assets;
using Kel::Bundles;

const std::string kCup = "Assets/Bundles/prop/Cup.txt";
const std::string kMug = "Assets/Bundles/prop/Mug.txt";
// The name "restart.scene" ends in "start.scene", so the scene unload test can tell a comparison
// of whole names from one of mere endings.
const std::string kStart = "Assets/Bundles/level/start.scene";
const std::string kRestart = "Assets/Bundles/level/restart.scene";

class AssetsTest : public BundleTest {
 protected:
  void SetUp() override {
    // Neither bundle depends on the other, and prop.qv has exactly two entries, which the LoadAll
    // count below relies on. The files must be on disk before Init() reads the manifest and the
    // listing.
    WriteContent({
        {"prop.qv", {}, {{kCup, eng::AssetKind::Text, "cup", ""}, {kMug, eng::AssetKind::Text, "mug", ""}}},
        {"level.qv", {}, {{kStart, eng::AssetKind::Scene, R"({"roots": [{"name": "Start"}]})", ""},
                          {kRestart, eng::AssetKind::Scene, R"({"roots": [{"name": "Restart"}]})", ""}}},
    });
    ASSERT_TRUE(Init());
  }
  void Sweep() { Assets::instance->UnloadUnusedAssets(); }
  // Counts registry entries by exact path, whatever their kind or type. An unloaded handle has its
  // path cleared, so it no longer counts even while a test still holds the pointer.
  int Registered(const std::string& path) {
    return static_cast<int>(std::count_if(Assets::assets.begin(), Assets::assets.end(),
                                          [&](const auto& a) { return a->assetPath() == path; }));
  }
};

TEST_F(AssetsTest, TwoLoadsShareAHandleThatTheSweepUnloadsAtZeroWithItsBundle) {
  auto first = Assets::Load<eng::TextAsset>(kCup);
  auto second = Assets::Load<eng::TextAsset>(kCup);
  EXPECT_EQ(first, second);
  // Each Load adds a reference even when it returns an existing handle, so two loads need two
  // releases.
  EXPECT_EQ(first->references(), 2);
  ASSERT_NE(first->asset(), nullptr);
  EXPECT_EQ(static_cast<eng::TextAsset*>(first->asset())->text(), "cup");

  // One of the two references is left (2 - 1 = 1), so this sweep must keep both the handle and the
  // bundle it came from.
  first->Release();
  Sweep();
  EXPECT_EQ(Registered(kCup), 1);
  EXPECT_NE(Bundles::Find("prop.qv"), nullptr);

  second->Release();
  // Cleared here so that the unload message found below can come from the second sweep alone.
  console.Clear();
  Sweep();
  EXPECT_EQ(Registered(kCup), 0);
  // The test's own shared pointer keeps the object alive after the registry has dropped it, which
  // is why its cleared state can still be read.
  EXPECT_TRUE(first->unloaded());
  EXPECT_EQ(first->assetPath(), "");
  EXPECT_TRUE(console.Contains("卸载包 " + kCup));
  EXPECT_EQ(Bundles::Find("prop.qv"), nullptr) << "closed in the same sweep";

  auto again = Assets::Load<eng::TextAsset>(kCup);
  EXPECT_NE(again, first) << "after the sweep a load makes a new handle";
  EXPECT_EQ(again->references(), 1);
}

TEST_F(AssetsTest, HandlesAreKeyedByKindAndTypeAsWellAsPath) {
  auto single = Assets::Load<eng::TextAsset>(kCup);
  auto all = Assets::LoadAll(kCup, eng::Object::StaticType());
  // Asking for the wrong type must not hand back the text's handle. It gets a separate handle
  // whose asset stays null, and the text's own count stays at 1.
  auto other = Assets::Load<eng::GameObject>(kCup);
  EXPECT_NE(single, all);
  EXPECT_NE(single, other);
  EXPECT_EQ(single->references(), 1);
  EXPECT_NE(single->asset(), nullptr);
  EXPECT_EQ(all->asset(), nullptr);
  // The path names Cup.txt, yet the array also holds Mug.txt: LoadAll takes the path to find the
  // bundle, then collects what is in it.
  EXPECT_EQ(all->assetsArray().size(), 2u) << "every object of the bundle";
  EXPECT_EQ(other->asset(), nullptr) << "a text is no game object";
  // Repeating both requests after all three handles exist shows that the lookup picks the right
  // one among several with the same path.
  EXPECT_EQ(Assets::Load<eng::TextAsset>(kCup), single);
  EXPECT_EQ(Assets::LoadAll(kCup, eng::Object::StaticType()), all);
}

TEST_F(AssetsTest, BackgroundHandlesCallTheirListenersOnce) {
  auto handle = Assets::LoadAsync<eng::TextAsset>(kMug);
  EXPECT_FALSE(handle->isDone());
  int calls = 0;
  handle->AddCompletedLisenter([&](Asset& a) {
    ++calls;
    EXPECT_NE(a.asset(), nullptr);
  });
  const int removed = handle->AddCompletedLisenter([&](Asset&) { ADD_FAILURE() << "removed"; });
  // Removal goes by the number that AddCompletedLisenter returned, and has to happen before the
  // load completes, since no frame has run yet.
  handle->RemoveCompletedLisenter(removed);
  ASSERT_TRUE(RunUntil([&] { return calls > 0; }));
  EXPECT_EQ(calls, 1);
  // Further frames mean further sweeps over a finished handle, and the listener must not be called
  // again by them.
  engine->RunFrames(3, kFrame);
  EXPECT_EQ(calls, 1);

  int late = 0;
  // The handle is already done, but the listener is not run inside the call that adds it. Callers
  // therefore can't count on its effect right after adding it.
  handle->AddCompletedLisenter([&](Asset&) { ++late; });
  EXPECT_EQ(late, 0) << "added after done: runs on the next sweep";
  Sweep();
  EXPECT_EQ(late, 1);
  handle->AddCompletedLisenter([&](Asset&) { ++late; });
  // The reference taken by LoadAsync was never released, so the sweep above left the handle
  // loaded. Retain now runs the waiting listener at once, taking the count of calls from 1 to 2.
  handle->Retain();
  EXPECT_EQ(late, 2) << "or on the next Retain";
  EXPECT_EQ(static_cast<eng::TextAsset*>(handle->asset())->text(), "mug");
}

TEST_F(AssetsTest, ListenersMayLoadWhileTheSweepRuns) {
  auto handle = Assets::LoadAsync<eng::TextAsset>(kMug);
  std::shared_ptr<Asset> loaded;
  handle->AddCompletedLisenter([&](Asset&) {
    loaded = Assets::Load<eng::TextAsset>(kCup);
    // Fifty distinct paths give fifty separate handles, so the registry can grow repeatedly while
    // the sweep is still walking it. A walk that kept iterators or references across a listener
    // call could break here.
    for (int i = 0; i < 50; ++i) Assets::Load<eng::TextAsset>("Assets/Bundles/prop/none" + std::to_string(i));
  });
  // The count is zero before the load has finished. The sweep has to wait for completion, or the
  // listener would never run.
  handle->Release();
  ASSERT_TRUE(RunUntil([&] { return loaded != nullptr; }));
  EXPECT_EQ(Registered(kCup), 1);
  EXPECT_EQ(loaded->references(), 1);
  EXPECT_EQ(Registered(kMug), 0) << "released before it was done, unloaded once done";
}

TEST_F(AssetsTest, IgnoredPathsStayAtZeroUntilTakenOffTheList) {
  auto handle = Assets::Load<eng::TextAsset>(kCup);
  Assets::Add2IgnoreList(kCup);
  // Adding a path twice leaves a single entry, so the one removal further down is enough to take
  // it off again.
  Assets::Add2IgnoreList(kCup);
  EXPECT_EQ(Assets::s_ignoreList.size(), 1u);
  handle->Release();
  // Two sweeps, to show that the list protects the handle for as long as the path is on it and not
  // just for one pass.
  Sweep();
  Sweep();
  EXPECT_EQ(Registered(kCup), 1);
  Assets::RemoveFromIgnoreList(kCup);
  Sweep();
  EXPECT_EQ(Registered(kCup), 0);
}

TEST_F(AssetsTest, ReleaseStopsAtZero) {
  auto handle = Assets::Load<eng::TextAsset>(kCup);
  handle->Release();
  // A release at zero leaves the count at zero instead of going to -1, so the two Retain calls
  // that follow count up from 0 to 2.
  handle->Release();
  EXPECT_EQ(handle->references(), 0);
  handle->Retain();
  handle->Retain();
  // Drops both references in one call, from 2 to 0, where Release would take two.
  handle->ForceRelease();
  EXPECT_EQ(handle->references(), 0);
}

TEST_F(AssetsTest, APathMissingFromTheListingGivesAHandleDoneWithoutAnObject) {
  // The folder belongs to a real bundle but the file is not in its listing; the background case
  // below uses a folder that no bundle has.
  auto handle = Assets::Load<eng::TextAsset>("Assets/Bundles/prop/Ghost.txt");
  EXPECT_TRUE(handle->isDone());
  EXPECT_EQ(handle->asset(), nullptr);
  auto async = Assets::LoadAsync<eng::TextAsset>("Assets/Nowhere/x.txt");
  ASSERT_TRUE(RunUntil([&] { return async->isDone(); }));
  EXPECT_EQ(async->asset(), nullptr);
  handle->Release();
  async->Release();
  // Running frames sweeps as well, so no explicit Sweep() is needed. Handles that found nothing
  // must leave the registry like any others.
  engine->RunFrames(2, kFrame);
  EXPECT_EQ(Assets::assets.size(), 0u);
}

TEST_F(AssetsTest, ResourcePathsDropTheFolderAndTheExtension) {
  struct Case {
    const char* path;
    const char* expected;
  };
  // The last "Resources" folder in the path counts, so "A/Resources/B/Resources/c.txt" gives "c".
  // Without such a folder just the extension goes, and a name that merely begins with a dot is
  // kept whole.
  for (const Case& c : std::vector<Case>{{"Assets/Resources/UI/icon.png", "UI/icon"},
                                         {"Assets/Art/icon.png", "Assets/Art/icon"},
                                         {"", ""},
                                         {".hidden", ".hidden"},
                                         {"A/Resources/B/Resources/c.txt", "c"}})
    EXPECT_EQ(Kel::ResourcesAsset::GetReourcesPath(c.path), c.expected) << c.path;

  // Registered under the shortened name, because "Assets/Resources/UI/icon.png" is reduced to
  // "UI/icon" before the lookup.
  eng::Resources::Add("UI/icon", std::make_shared<eng::TextAsset>("icon", "built in"));
  auto now = Assets::LoadFromResources("Assets/Resources/UI/icon.png", eng::TextAsset::StaticType(), false);
  ASSERT_NE(now->asset(), nullptr);
  // The last argument chooses background loading. It is part of what is observed here: this handle
  // starts out not done, while the one above had its object on return.
  auto later = Assets::LoadFromResources("Assets/Resources/UI/icon.png", eng::TextAsset::StaticType(), true);
  EXPECT_FALSE(later->isDone());
  ASSERT_TRUE(RunUntil([&] { return later->isDone(); }));
  EXPECT_EQ(later->asset(), now->asset());
}

TEST_F(AssetsTest, UnloadingASceneReleasesItsOwnHandleAndWhatWasBoundToIt) {
  // These calls create the counted handles for the scenes; the switch itself is made by the scene
  // manager below.
  auto start = Assets::LoadScene(kStart);
  auto restart = Assets::LoadScene(kRestart);
  ASSERT_NE(eng::SceneManager::Get().LoadScene("start"), nullptr);
  engine->RunFrame(kFrame);  // the sweep finds the new scene's marker
  ASSERT_TRUE(Assets::instance->scenesRefGO);
  EXPECT_EQ(Assets::instance->scenesRefGO->scene()->name(), "start");
  auto bound = Assets::Load<eng::TextAsset>(kCup);
  // Ties the text's single reference to the life of the marker object, so destroying that object
  // has to give it back.
  Kel::AssetBundleManager::AutoReleaseOnDestroy(Assets::instance->scenesRefGO.get(), bound);

  // No frame runs between this switch and the checks after it, so the releases and the sweep must
  // happen within the scene change itself.
  eng::SceneManager::Get().LoadScene("main");
  EXPECT_EQ(bound->references(), 0);
  EXPECT_TRUE(start->unloaded()) << "released and swept at once";
  EXPECT_FALSE(restart->unloaded()) << "\"restart.scene\" is not the scene \"start\"";
  EXPECT_EQ(restart->references(), 1);
  EXPECT_TRUE(Kel::ReleaseAssetOnDestroy::Instance()->relationList.empty());
  engine->RunFrame(kFrame);
  EXPECT_TRUE(Assets::instance->scenesRefGO) << "a new marker in the next scene";
  EXPECT_EQ(Assets::instance->scenesRefGO->scene()->name(), "main");
}

}  // namespace
}  // namespace bundles_test
