// The table of open bundles: counts, dependencies closing one level per sweep, the
// offset rule, variant names, failures.
#include <gtest/gtest.h>

#include "content/bundles/Assets.h"
#include "content/bundles/Bundle.h"
#include "content/bundles/BundleAsync.h"
#include "content/bundles/BundleWWW.h"
#include "content/bundles/Bundles.h"
#include "core/paths/PathHelper.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/TextAsset.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using Kel::Bundles;

// The single entry is named after the bundle: "a.qv" gives "Assets/Bundles/a/a_note.txt" with the
// text "note of a". A name without a dot, such as "plain", is used whole.
BundleSpec TextBundle(std::string name, std::vector<std::string> deps = {}, bool variant = true) {
  const std::string folder = name.substr(0, name.find('.'));
  return BundleSpec{name, std::move(deps),
                    {{"Assets/Bundles/" + folder + "/" + folder + "_note.txt", eng::AssetKind::Text, "note of " + folder, ""}},
                    variant};
}

class BundlesTest : public BundleTest {};

TEST_F(BundlesTest, NothingLoadsBeforeTheManifest) {
  // No content is written and Init() is not called, so there is no manifest. The result is null,
  // not a bundle carrying an error.
  EXPECT_EQ(Bundles::Load("a.qv"), nullptr);
}

TEST_F(BundlesTest, ABundleIsOpenedOnceAndClosedByTheSweepWhenNobodyHoldsIt) {
  WriteContent({TextBundle("a.qv")});
  ASSERT_TRUE(Init());
  auto first = Bundles::Load("a.qv");
  // A different case must reach the same table entry; a second entry would open the same file
  // twice and split the count.
  auto second = Bundles::Load("A.QV");
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->references, 2);
  EXPECT_TRUE(first->error().empty());
  // The short file name is enough here, without folder or extension.
  EXPECT_TRUE(first->LoadAsset<eng::TextAsset>("a_note"));

  first->Release();
  // Update closes bundles whose count is zero. After one of two releases the count is 1, so this
  // pass must leave the bundle open.
  Bundles::Update();
  EXPECT_NE(Bundles::Find("a.qv"), nullptr);
  second->Release();
  Bundles::Update();
  EXPECT_EQ(Bundles::Find("a.qv"), nullptr);
  // The test still holds the object after it left the table, and sees that closing has dropped the
  // engine's bundle from it.
  EXPECT_EQ(first->assetBundle(), nullptr);
}

TEST_F(BundlesTest, DependenciesCloseOneLevelPerSweep) {
  // b.qv is needed twice, by a.qv directly and by c.qv, so it can't close until both of those
  // have.
  WriteContent({TextBundle("a.qv", {"b.qv", "c.qv"}), TextBundle("b.qv"), TextBundle("c.qv", {"b.qv"})});
  ASSERT_TRUE(Init());
  auto a = Bundles::Load("a.qv");
  auto b = Bundles::Find("b.qv");
  auto c = Bundles::Find("c.qv");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->references, 1);
  // One reference comes from a and one from c. Finding a bundle in the table adds none, or these
  // counts would be higher.
  EXPECT_EQ(b->references, 2);
  EXPECT_EQ(c->references, 1);

  a->Release();
  // Closing a gives back its references: b goes from 2 to 1 and c from 1 to 0. A bundle that
  // reaches zero during a sweep is left for the next one.
  Bundles::Update();
  EXPECT_EQ(Bundles::Find("a.qv"), nullptr);
  EXPECT_EQ(b->references, 1);
  EXPECT_EQ(c->references, 0);
  ASSERT_NE(Bundles::Find("c.qv"), nullptr) << "c closes on the next sweep";
  // Now c closes and gives back the last reference to b, which in turn waits for the third sweep.
  Bundles::Update();
  EXPECT_EQ(Bundles::Find("c.qv"), nullptr);
  EXPECT_EQ(b->references, 0);
  ASSERT_NE(Bundles::Find("b.qv"), nullptr);
  Bundles::Update();
  EXPECT_EQ(Bundles::Find("b.qv"), nullptr);
}

TEST_F(BundlesTest, ContentBundlesSkipTheirPrefixAndOtherFilesOpenFromTheStart) {
  WriteContent({TextBundle("a.qv"), TextBundle("plain", {}, false)});
  ASSERT_TRUE(Init());
  // The prefix is seven bytes long, and the bundle's own data begins right after it. In "plain"
  // the same data begins at byte 0.
  EXPECT_EQ(ReadText(bundleFolder() / "a.qv").substr(0, 7), "QVKEL01");
  EXPECT_EQ(ReadText(bundleFolder() / "plain").substr(0, 4), "EBUN");
  // The offset depends on the file name alone, as neither of these paths exists. It has to match
  // the prefix that WriteBundle puts in front.
  EXPECT_EQ(Kel::Bundle::OffsetFor("x/a.qv"), 7u);
  EXPECT_EQ(Kel::Bundle::OffsetFor("x/Android"), 0u);
  auto a = Bundles::Load("a.qv");
  auto plain = Bundles::Load("plain");
  EXPECT_TRUE(a->error().empty());
  EXPECT_TRUE(plain->error().empty());
  EXPECT_TRUE(plain->LoadAsset<eng::TextAsset>("plain_note"));
}

TEST_F(BundlesTest, ANameWithoutItsVariantOpensTheVariantBundleWithAWarning) {
  WriteContent({TextBundle("prop.qv")});
  ASSERT_TRUE(Init());
  // Drops what the initialisation logged, which could contain a variant warning of its own.
  console.Clear();
  auto prop = Bundles::Load("prop");
  ASSERT_TRUE(prop);
  EXPECT_EQ(prop->name, "prop.qv");
  EXPECT_TRUE(prop->error().empty());
  EXPECT_TRUE(console.Contains(
      "Ambigious asset bundle variant chosen because there was no matching active variant: prop.qv"));

  // There is no "hd" bundle of prop, so the match comes from "qv", the second active variant.
  Bundles::activeVariants = {"hd", "qv"};
  console.Clear();
  EXPECT_EQ(Bundles::RemapVariantName("prop"), "prop.qv");
  EXPECT_FALSE(console.Contains("Ambigious")) << "an active variant is no guess";
  EXPECT_EQ(Bundles::RemapVariantName("other"), "other") << "no such bundle: unchanged";
}

TEST_F(BundlesTest, AnotherCaseOfANameOpensTheFileAsTheManifestSpellsIt) {
  WriteContent({TextBundle("plain", {}, false)});
  ASSERT_TRUE(Init());
  // The manifest's spelling has to win, because on a file system that tells case apart a file
  // called "Plain" would not be found.
  EXPECT_EQ(Bundles::RemapVariantName("PLAIN"), "plain");
  EXPECT_TRUE(Bundles::Load("Plain")->error().empty());
}

TEST_F(BundlesTest, AMissingFileGivesABundleWithAnErrorThatStaysInTheTable) {
  WriteContent({TextBundle("a.qv")});
  ASSERT_TRUE(Init());
  // The manifest was read by Init() and still names a.qv, so the load gets past the name check and
  // fails at the file itself.
  std::filesystem::remove(bundleFolder() / "a.qv");
  // The path service may still remember the file from before its removal, so its cached entries
  // are dropped first.
  Kel::PathHelper::PurgeCachedEntries();
  auto a = Bundles::Load("a.qv");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->error(), " LoadFromFile failed.");
  EXPECT_FALSE(a->LoadAsset<eng::TextAsset>("a_note"));
  // A second load returns the same failed bundle and counts it again, without a new attempt. Each
  // of these loads therefore still needs its own release.
  EXPECT_EQ(Bundles::Load("a.qv"), a);
  EXPECT_EQ(a->references, 2);
}

TEST_F(BundlesTest, BundleNamesThatLeaveTheBundleFolderOpenNothing) {
  WriteContent({TextBundle("a.qv", {"../secret.qv"})});
  // Puts a real, openable bundle one folder above the bundle folder, so that a refusal can't be
  // mistaken for a missing file.
  WriteBundle({"../secret.qv", {}, {{"Assets/Bundles/secret/Key.txt", eng::AssetKind::Text, "key", ""}}});
  ASSERT_TRUE(std::filesystem::exists(bundleFolder().parent_path() / "secret.qv"));
  ASSERT_TRUE(Init());
  auto a = Bundles::Load("a.qv");
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->error().empty());
  // The refused dependency is left out of the list, while a.qv itself still opens without an
  // error.
  EXPECT_TRUE(a->dependencies.empty());
  EXPECT_EQ(Bundles::Load("../secret.qv"), nullptr);
  // This name begins with an ordinary folder and leaves the bundle folder further on, so looking
  // at the start of a name is not enough.
  EXPECT_EQ(Bundles::LoadAsync("sub/../../secret.qv"), nullptr);
  // Asks the engine for its open bundles instead of the manager's table, which would miss one
  // opened without being entered there.
  for (eng::AssetBundle* open : eng::AssetBundle::GetAllLoadedAssetBundles())
    EXPECT_EQ(open->name().find("secret"), std::string::npos) << open->name();
  EXPECT_TRUE(console.Contains("\"../secret.qv\" is not a plain relative name"));
}

TEST_F(BundlesTest, BackgroundBundlesAreDoneOnceTheirFileIsOpen) {
  WriteContent({TextBundle("a.qv", {"b.qv"}), TextBundle("b.qv"), TextBundle("ghost.qv")});
  ASSERT_TRUE(Init());
  auto a = Bundles::LoadAsync("a.qv");
  ASSERT_TRUE(std::dynamic_pointer_cast<Kel::BundleAsync>(a));
  // Waits for the dependency as well, since the test does not assume that a bundle being done
  // means its dependencies are.
  ASSERT_TRUE(RunUntil([&] { return a->isDone() && a->dependencies.at(0)->isDone(); }));
  EXPECT_TRUE(a->error().empty());
  EXPECT_TRUE(a->LoadAsset<eng::TextAsset>("a_note"));

  std::filesystem::remove(bundleFolder() / "ghost.qv");
  Kel::PathHelper::PurgeCachedEntries();
  auto ghost = Bundles::LoadAsync("ghost.qv");
  EXPECT_TRUE(ghost->isDone()) << "no file at all: done at once";
  EXPECT_EQ(ghost->error(), " LoadFromFileAsync falied.");
}

TEST_F(BundlesTest, TheManifestBundleStaysOpenUntilTheNextInitialisation) {
  WriteContent({TextBundle("a.qv")});
  ASSERT_TRUE(Init());
  auto platform = Bundles::Find("Android");
  ASSERT_TRUE(platform);
  EXPECT_EQ(platform->references, 1);
  // The records written by the fixture have hashes of the form (7, 7, 7, n), so this version does
  // not come from them.
  EXPECT_EQ(platform->version, eng::Hash128(1, 0, 0, 0));
  ASSERT_NE(Bundles::Find("manifest.qv"), nullptr);
  EXPECT_EQ(Bundles::Find("manifest.qv")->references, 0) << "the listing is read and given back";
  // The listing's count is 0 and it closes here; the platform bundle keeps its count of 1 and
  // stays.
  Bundles::Update();
  EXPECT_EQ(Bundles::Find("manifest.qv"), nullptr);
  EXPECT_NE(Bundles::Find("Android"), nullptr);
  // Paths still resolve after the listing bundle has closed, so the lookup must not depend on that
  // bundle being open.
  EXPECT_EQ(Kel::Assets::GetBundleName("Assets/Bundles/a/a_note.txt"), "a.qv");

  // Empties the table whatever the counts are: the platform bundle goes too, though nobody
  // released it.
  Bundles::ClearCahe();
  EXPECT_TRUE(Bundles::bundles().empty());
  EXPECT_FALSE(Bundles::manifest) << "the manifest closed with its bundle";
}

TEST_F(BundlesTest, AListingBundleWithoutItsListingIsGivenBackToo) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "background" : "at once");
    // Both passes run in one test, so the second must not start with the bundles and tables of the
    // first.
    Kel::Assets::ResetForTests();
    WriteContent({TextBundle("a.qv")});
    // Has to follow WriteContent, because it replaces the proper listing bundle with one that
    // lacks Manifest.txt.
    WriteBundle({"manifest.qv", {}, {{"Assets/Bundles/manifest/Other.txt", eng::AssetKind::Text, "?", ""}}});
    Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
    if (background) {
      bool done = false;
      Kel::Assets::InitializeAsync([&] { done = true; });
      ASSERT_TRUE(RunUntil([&] { return done; }));
    } else {
      // A listing bundle that opens but has no listing does not fail the initialisation, unlike a
      // listing bundle that can't be opened.
      ASSERT_TRUE(Kel::Assets::Initialize());
    }
    auto listing = Bundles::Find("manifest.qv");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->references, 0);
    Bundles::Update();
    EXPECT_EQ(Bundles::Find("manifest.qv"), nullptr);
  }
}

TEST_F(BundlesTest, AMissingManifestFailsTheInitialisation) {
  // Nothing was written to the bundle folder, so not even the platform manifest bundle is there.
  ASSERT_FALSE(Init());
  EXPECT_TRUE(console.Contains("bundle manifest not exist."));
}

TEST_F(BundlesTest, AMissingListingBundleFailsTheInitialisation) {
  WriteContent({TextBundle("a.qv")});
  std::filesystem::remove(bundleFolder() / "manifest.qv");
  EXPECT_FALSE(Init());
  EXPECT_TRUE(console.Contains("assets manifest not exist."));
  // The failed bundle may or may not still be in the table; if it is, its reference must have been
  // given back.
  if (auto listing = Bundles::Find("manifest.qv")) {
    EXPECT_EQ(listing->references, 0) << "the failed bundle is given back";
  }
}

TEST_F(BundlesTest, ALoadAtOnceOfABundleOpeningInTheBackgroundFinishesTheOpenFirst) {
  WriteContent({TextBundle("a.qv", {"b.qv"}), TextBundle("b.qv")});
  ASSERT_TRUE(Init());
  auto opening = Bundles::LoadAsync("a.qv");
  // No frame has run since the background open began. The load must finish that same bundle on the
  // spot, dependencies included, instead of opening the file a second time.
  auto now = Bundles::Load("a.qv");
  ASSERT_EQ(now, opening);
  EXPECT_TRUE(now->isDone());
  EXPECT_TRUE(now->error().empty());
  EXPECT_TRUE(now->LoadAsset<eng::TextAsset>("a_note"));
  ASSERT_EQ(now->dependencies.size(), 1u);
  EXPECT_TRUE(now->dependencies[0]->isDone());
  EXPECT_TRUE(now->dependencies[0]->LoadAsset<eng::TextAsset>("b_note"));
}

TEST_F(BundlesTest, TheBackgroundInitialisationOpensTheListingByItsPlainName) {
  WriteContent({TextBundle("a.qv")});
  Kel::PathHelper::Init(Kel::EnumI18nType::kDefault);
  bool done = false;
  Kel::Assets::InitializeAsync([&] { done = true; });
  // The call returns before the manifest is in place, so callers have to wait for the callback
  // before they load bundles.
  EXPECT_FALSE(Bundles::manifest);
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_TRUE(Bundles::manifest);
  EXPECT_EQ(Kel::Assets::GetBundleName("Assets/Bundles/a/a_note.txt"), "a.qv");
  EXPECT_TRUE(console.Contains("no matching active variant: manifest.qv")) << "\"manifest\" became \"manifest.qv\"";
}

TEST_F(BundlesTest, AddressedBundlesAreFetchedOrFail) {
  WriteContent({TextBundle("a.qv")});
  // Built directly, outside the table and without the manifest, so the test itself has to call
  // Load() to start the fetch.
  auto local = std::make_shared<Kel::BundleWWW>("file://" + (bundleFolder() / "a.qv").string(), eng::Hash128(1, 2, 3, 4));
  local->Load();
  ASSERT_TRUE(RunUntil([&] { return local->isDone(); }));
  EXPECT_TRUE(local->error().empty()) << local->error();
  EXPECT_TRUE(local->LoadAsset<eng::TextAsset>("a_note"));

  // The ".invalid" domain is reserved and never resolves, so the test needs no network. The
  // failure is reported at once, without running a frame.
  auto remote = std::make_shared<Kel::BundleWWW>("https://cdn.invalid/a.qv", eng::Hash128());
  remote->Load();
  EXPECT_TRUE(remote->isDone());
  EXPECT_FALSE(remote->error().empty());
  EXPECT_EQ(remote->assetBundle(), nullptr);
  EXPECT_TRUE(Kel::BundleWWW::IsAddress("ftp://x") && !Kel::BundleWWW::IsAddress("jar:file://x!/assets/a.qv"));
}

TEST_F(BundlesTest, TheDataPathCanBeOverriddenPerBundle) {
  // Set by hand, so no content or initialisation is needed: the lookup just puts the overrides
  // before this default.
  Bundles::dataPath = "/data/";
  // The callback is asked by bundle name. It offers an address for cdn.qv alone, and a.qv falls
  // back to the data path.
  Bundles::AddUrlOverride([](const std::string& name) { return name == "cdn.qv" ? std::string("http://cdn/") : ""; });
  EXPECT_EQ(Bundles::GetDataPath("cdn.qv"), "http://cdn/");
  EXPECT_EQ(Bundles::GetDataPath("a.qv"), "/data/");
}

}  // namespace
}  // namespace bundles_test
