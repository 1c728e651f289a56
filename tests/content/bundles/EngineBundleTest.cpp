// The engine's bundle format and loading: names, offsets, checksums, malformed files,
// background opens, loaders by kind, unloading with and without objects, scenes.
#include <gtest/gtest.h>

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetBundleCreateRequest.h"
#include "engine/content/AssetBundleManifest.h"
#include "engine/content/AssetBundleRequest.h"
#include "engine/content/AssetBundleWriter.h"
#include "engine/content/AssetLoaders.h"
#include "engine/content/BundleFile.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/content/bundles/BundleFixture.h"

namespace bundles_test {
namespace {

using eng::AssetBundle;
using eng::AssetKind;
using eng::BundleFile;

// Greeting.txt must stay the first entry and keep its path of 32 bytes: the malformed-bundle test
// patches bytes at offsets counted from it. Adding, removing or renaming entries also changes the
// name lists, the scene's root count and the child count that other tests expect.
std::vector<uint8_t> SmallBundle() {
  eng::AssetBundleWriter w;
  w.AddText("Assets/Bundles/prop/Greeting.txt", AssetKind::Text, "你好");
  w.AddText("Assets/Bundles/prop/Cup.tpl", AssetKind::Template,
            R"({"name": "Cup", "components": [{"$type": "SampleProbe", "label": "cup"}],
                "children": [{"name": "Lid"}]})");
  w.AddText("Assets/Bundles/prop/Room.scene", AssetKind::Scene,
            R"({"name": "Room", "roots": [{"name": "Floor"}, {"name": "Lamp"}]})");
  return w.Finish();
}

// A made-up kind of object with a sub-object, to show loaders by kind.
class Pelt : public eng::Object {
  ENG_TYPE(Pelt, eng::Object)
};
class Tuft : public eng::Object {
  ENG_TYPE(Tuft, eng::Object)
};
// The registration bodies are empty because neither type has fields to declare. The names given
// here matter all the same: the loader test compares GetType().name() with "Pelt".
ENG_REGISTER(Pelt) {}
ENG_REGISTER(Tuft) {}

using EngineBundleTest = BundleTest;

TEST_F(EngineBundleTest, NamesMatchByPathFileNameOrStemWithoutRegardToCase) {
  auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
  ASSERT_TRUE(bundle);
  // The four spellings cover file name, stem, file name in another case, and full path in another
  // case. Each finds the same entry, and the object's own name is the stem in its stored case,
  // whatever spelling was asked for.
  for (const char* name : {"Greeting.txt", "greeting", "GREETING.TXT", "assets/bundles/prop/greeting.txt"}) {
    auto text = bundle->LoadAsset<eng::TextAsset>(name);
    ASSERT_TRUE(text) << name;
    EXPECT_EQ(text->text(), "你好");
    EXPECT_EQ(text->name(), "Greeting");
  }
  // A stem has to match whole, so a prefix such as "Greet" finds nothing.
  EXPECT_FALSE(bundle->LoadAsset<eng::TextAsset>("Greet"));
  EXPECT_FALSE(bundle->LoadAsset<eng::TextAsset>("Cup")) << "a template is not a text asset";
  // Both lists keep the order and the case in which the entries were written, and scenes appear in
  // the scene list alone. That is why three entries give two asset names and one scene path.
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"Assets/Bundles/prop/Greeting.txt", "Assets/Bundles/prop/Cup.tpl"}));
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Assets/Bundles/prop/Room.scene"});
  EXPECT_FALSE(bundle->LoadAsset("Room", eng::Object::StaticType())) << "scenes are not objects";
}

TEST_F(EngineBundleTest, ObjectsAreLoadedOnceAndDestroyedWithTheBundleOrKeptUntilUnused) {
  auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
  auto cup = bundle->LoadAsset<eng::GameObject>("Cup");
  ASSERT_TRUE(cup);
  // Pointer equality is the point here: a second load under another spelling has to return the
  // cached object, not an equal copy, or changes made through one handle would not be seen through
  // the other.
  EXPECT_EQ(cup.get(), bundle->LoadAsset<eng::GameObject>("cup.tpl").get()) << "loaded once, then shared";
  ASSERT_NE(cup->GetComponent<SampleProbe>(), nullptr);
  EXPECT_EQ(cup->transform()->childCount(), 1);

  bundle->Unload(true);
  // The handle itself was not reset. It turns false because its object was destroyed, so a handle
  // has to be tested again after any unload that takes the objects with it.
  EXPECT_FALSE(cup) << "unloading with objects destroys them";
  EXPECT_FALSE(bundle->alive());

  auto again = AssetBundle::LoadFromMemory(SmallBundle());
  auto kept = again->LoadAsset<eng::TextAsset>("Greeting");
  // This second handle refers to the same object as the first. Dropping it leaves one reference,
  // so the sweep below returns 0, and it returns 1 once the other handle is reset too.
  auto dropped = again->LoadAsset<eng::TextAsset>("Greeting");
  again->Unload(false);
  EXPECT_TRUE(kept) << "unloading without objects leaves them";
  dropped.Reset();
  EXPECT_EQ(eng::Resources::UnloadUnusedAssets(), 0) << "still referenced";
  EXPECT_TRUE(kept);
  kept.Reset();
  EXPECT_EQ(eng::Resources::UnloadUnusedAssets(), 1) << "released once nothing references it";
}

// A template whose field names its own root ({"$ref": ""}) holds itself; that hold is not a use.
TEST_F(EngineBundleTest, ATemplateHoldingItsOwnRootIsReleasedWhenUnused) {
  auto write = [] {
    eng::AssetBundleWriter w;
    w.AddText("Assets/Bundles/prop/Loop.tpl", AssetKind::Template,
              R"({"name": "Loop", "components": [{"$type": "SampleProbe", "prefab": {"$ref": ""}}]})");
    return w.Finish();
  };
  // Both states of the bundle are run because the object has a different holder in each: an open
  // bundle still has it in its cache, while a bundle closed without its objects has let go of
  // them.
  for (bool closeFirst : {false, true}) {
    SCOPED_TRACE(closeFirst ? "after closing the bundle" : "from the open bundle");
    auto bundle = AssetBundle::LoadFromMemory(write());
    auto loop = bundle->LoadAsset<eng::GameObject>("Loop");
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->GetComponent<SampleProbe>()->prefab.get(), loop.get());
    // The weak pointer watches the memory rather than the engine's idea of being alive. A handle
    // already reads false when its object is destroyed, so it could not show that the
    // self-reference had been broken and the storage freed.
    std::weak_ptr<eng::Object> memory = loop->weak_from_this();
    if (closeFirst) bundle->Unload(false);
    EXPECT_EQ(eng::Resources::UnloadUnusedAssets(), 0) << "still referenced";
    loop.Reset();
    EXPECT_EQ(eng::Resources::UnloadUnusedAssets(), 1);
    // The sweep destroys the object, but its fields keep their references until the frame ends.
    // Checking for expiry before this frame would still find the template held by its own prefab
    // field.
    engine->RunFrame(0.02);  // the dead let go of their references at the frame's end
    EXPECT_TRUE(memory.expired());
    if (!closeFirst) bundle->Unload(true);
  }
}

TEST_F(EngineBundleTest, ASpriteSheetNobodyUsesIsReleasedThoughItsSpritesHoldTheirTexture) {
  const std::vector<uint8_t> png = eng::Texture2D(4, 2).EncodeToPNG();
  eng::AssetBundleWriter w;
  // The texture is 4 by 2 and each rect is 2 by 2, so the two sprites split the sheet into a left
  // and a right half. One entry therefore yields three objects: the texture and two sprites.
  w.Add("Assets/Bundles/ui/Icons.png", AssetKind::Texture, png,
        R"({"sprites": [{"name": "star", "rect": [0, 0, 2, 2]}, {"name": "heart", "rect": [2, 0, 2, 2]}]})");
  auto bundle = AssetBundle::LoadFromMemory(w.Finish());
  auto star = bundle->LoadAsset<eng::Sprite>("Icons");
  ASSERT_TRUE(star);
  // Use is judged for the sheet as a whole: one referenced sprite keeps the texture and the other
  // sprite too, so nothing is released. When that handle goes, all three leave together, although
  // the sprites still refer to the texture.
  EXPECT_EQ(eng::Resources::UnloadUnusedAssets(), 0) << "a sprite of the sheet is in use";
  EXPECT_TRUE(star);
  star.Reset();
  EXPECT_EQ(eng::Resources::UnloadUnusedAssets(), 3) << "the texture and both sprites";
  // The bundle is still open, so the entry can be decoded anew after the sweep. The handle on the
  // texture then keeps the sheet, just as the handle on a sprite did before.
  auto texture = bundle->LoadAsset<eng::Texture2D>("Icons");
  ASSERT_TRUE(texture) << "loaded again on the next ask";
  EXPECT_EQ(eng::Resources::UnloadUnusedAssets(), 0) << "the texture is in use";
}

// Sheets arrive with content updates: a sprite entry of the wrong shape refuses the sheet
// with a reason, never throws, and numbers past the float range are not taken as infinities.
TEST_F(EngineBundleTest, MalformedSpriteEntriesRefuseTheirSheet) {
  const std::vector<uint8_t> png = eng::Texture2D(4, 2).EncodeToPNG();
  // The largest float is about 3.4e38, so 1e39 is a valid JSON number that would turn into
  // infinity when narrowed. Each such sheet puts it, or its negative, in a different field, so
  // every field needs its own range check.
  const char* sheets[] = {
      R"({"sprites": [{"name": "a", "rect": [0, 0, 2, 2], "pixelsPerUnit": "many"}]})",
      R"({"sprites": [{"name": "a", "rect": [0, 0, 2, 2], "pixelsPerUnit": 1e39}]})",
      R"({"sprites": [{"name": "a", "rect": [0, 0, 2, 2], "pivot": [0.5, 1e39]}]})",
      R"({"sprites": [{"name": "a", "rect": [0, 0, 2, 2], "border": [0, 0, 0, -1e39]}]})",
      R"({"sprites": [{"name": "a", "rect": [0, 0, 1e39, 2]}]})",
  };
  for (const char* sheet : sheets) {
    SCOPED_TRACE(sheet);
    eng::AssetBundleWriter w;
    w.Add("Assets/Bundles/ui/Icons.png", AssetKind::Texture, png, sheet);
    auto bundle = AssetBundle::LoadFromMemory(w.Finish());
    // The bundle itself opens: sprite data is looked at when the entry is loaded, not when the
    // bundle is parsed. One bad sheet therefore does not shut out the other entries of its bundle.
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(bundle->LoadAsset<eng::Sprite>("Icons"));
    EXPECT_TRUE(console.Contains("Icons.png")) << "the entry is named";
    bundle->Unload(true);
  }
}

TEST_F(EngineBundleTest, FilesOpenAtTheirOffsetAndCheckTheirChecksum) {
  const std::vector<uint8_t> bytes = SmallBundle();
  // The prefix is seven bytes long, which is the offset of 7 passed to the loads below. Offset 0
  // lands on the prefix, where the bundle's opening bytes are not found.
  std::vector<uint8_t> prefixed = {'Q', 'V', 'K', 'E', 'L', '0', '1'};
  prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
  const auto file = folder.path() / "prop.qv";
  WriteBytes(file, prefixed);

  // A checksum argument of 0 asks for no comparison with an expected value, which is how the load
  // succeeds here without knowing the real one.
  EXPECT_TRUE(AssetBundle::LoadFromFile(file.string(), 0, 7));
  EXPECT_FALSE(AssetBundle::LoadFromFile(file.string(), 0, 0)) << "the prefix is not bundle data";
  EXPECT_TRUE(console.Contains("not an asset bundle"));

  // The checksum covers everything from byte 12 on. The first 12 bytes, which hold the version and
  // the stored checksum itself, are left out, as a checksum could not cover its own field.
  const uint32_t crc = BundleFile::Crc32(bytes.data() + 12, bytes.size() - 12);
  EXPECT_TRUE(AssetBundle::LoadFromFile(file.string(), crc, 7));
  EXPECT_FALSE(AssetBundle::LoadFromFile(file.string(), crc + 1, 7));
  EXPECT_FALSE(AssetBundle::LoadFromFile((folder.path() / "missing.qv").string(), 0, 7));
  EXPECT_FALSE(AssetBundle::LoadFromFile(file.string(), 0, prefixed.size() + 1)) << "offset past the end";
}

TEST_F(EngineBundleTest, MalformedBundlesAreRefusedWithAReason) {
  const std::vector<uint8_t> good = SmallBundle();
  // Recomputes the checksum after a patch and stores it at bytes 8 to 11, lowest byte first.
  // Without this a damaged bundle would be refused for its checksum, and the check the case is
  // meant to reach would never run.
  auto withCrc = [](std::vector<uint8_t> b) {
    const uint32_t crc = BundleFile::Crc32(b.data() + 12, b.size() - 12);
    for (int i = 0; i < 4; ++i) b[8 + i] = uint8_t(crc >> (8 * i));
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "not an asset bundle"});
  // Sixteen bytes are the 12-byte start plus the 4-byte entry count. The count still says 3 while
  // no entry follows, so reading the first one runs out of data.
  cases.push_back({"header only", withCrc(std::vector<uint8_t>(good.begin(), good.begin() + 16)), "truncated"});
  {
    auto b = good;
    // Byte 40 lies inside the first entry's path, which fills bytes 20 to 51. The stored checksum
    // is deliberately left as it was, so that it no longer matches.
    b[40] ^= 0xFF;
    cases.push_back({"flipped byte", b, "checksum"});
  }
  {
    auto b = good;
    // The version at byte 4 lies before the range the checksum covers, so this case needs no new
    // checksum.
    b[4] = 9;
    cases.push_back({"other version", b, "version"});
  }
  {
    auto b = good;
    // Read lowest byte first this is 0x7FFFFFFF, or 2147483647 entries. The parser has to find
    // that the data cannot hold them and answer "truncated", not reserve memory for the number it
    // was told.
    b[12] = 0xFF, b[13] = 0xFF, b[14] = 0xFF, b[15] = 0x7F;  // a huge entry count
    cases.push_back({"hostile count", withCrc(b), "truncated"});
  }
  {
    // The first entry's kind byte sits after its 4-byte length and 32-byte path.
    auto b = good;
    b[16 + 4 + 32] = 200;
    cases.push_back({"unknown kind", withCrc(b), "unknown kind"});
  }
  {
    // Its data size: after kind, meta length (0) and offset.
    auto b = good;
    // The sum is byte 72, the highest of the eight bytes of the size. Setting it to 0x10 adds 2 to
    // the power 60, so offset plus size falls far beyond the end of the data.
    b[16 + 4 + 32 + 1 + 4 + 8 + 7] = 0x10;
    cases.push_back({"entry outside", withCrc(b), "outside"});
  }
  for (const Case& c : cases) {
    console.Clear();
    std::string error;
    // Parse is called directly to read the reason text, then the same bytes go through
    // LoadFromMemory to show that the public way in refuses them as well.
    EXPECT_FALSE(BundleFile::Parse(c.bytes, 0, error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes)) << c.what;
  }
}

TEST_F(EngineBundleTest, BackgroundOpenCompletesWhenPolledOnTheMainThread) {
  const std::vector<uint8_t> bytes = SmallBundle();
  std::vector<uint8_t> prefixed(7, 'x');
  prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
  WriteBytes(folder.path() / "prop.qv", prefixed);

  auto request = AssetBundle::LoadFromFileAsync((folder.path() / "prop.qv").string(), 0, 7);
  // The request is polled until done rather than for a fixed number of frames, because the time a
  // background read takes is not known.
  ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
  ASSERT_TRUE(request->assetBundle());
  EXPECT_FLOAT_EQ(request->progress(), 1.0f);
  EXPECT_TRUE(request->assetBundle()->LoadAsset<eng::TextAsset>("Greeting"));

  auto missing = AssetBundle::LoadFromFileAsync((folder.path() / "none.qv").string(), 0, 7);
  ASSERT_TRUE(RunUntil([&] { return missing->isDone(); }));
  EXPECT_FALSE(missing->assetBundle());
  // A failed open also counts as done. The caller tells it apart by the null bundle and by an
  // error that names the file.
  EXPECT_NE(missing->error().find("none.qv"), std::string::npos);

  auto memory = AssetBundle::LoadFromMemoryAsync(bytes);
  ASSERT_TRUE(RunUntil([&] { return memory->isDone(); }));
  EXPECT_TRUE(memory->assetBundle());

  auto download = AssetBundle::LoadFromCacheOrDownload("https://example.invalid/prop.qv", eng::Hash128());
  // Done is expected at once, without running a frame, so code that waits on the request goes
  // straight on to its error.
  EXPECT_TRUE(download->isDone());
  EXPECT_FALSE(download->error().empty()) << "no network client: the request fails, it does not hang";
}

TEST_F(EngineBundleTest, PackageAddressesAreReadThroughThePlatform) {
  // The package is the one the build makes from assets/.
  engine->platform().SetPackagePath(TOYS_PACKAGE_PATH);
  // The address has the jar form: the package's path, then "!/", then the path of the entry inside
  // it. The offset of 7 counts from the start of that entry, not of the package.
  const std::string address = std::string("jar:file://") + TOYS_PACKAGE_PATH + "!/assets/AssetBundles/Android/sample.qv";
  auto bundle = AssetBundle::LoadFromFile(address, 0, 7);
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->LoadAsset<eng::TextAsset>("Greeting"));
  auto request = AssetBundle::LoadFromFileAsync(address, 0, 7);
  ASSERT_TRUE(RunUntil([&] { return request->isDone(); }));
  EXPECT_TRUE(request->assetBundle());
}

TEST_F(EngineBundleTest, ObjectRequestsFinishOnALaterFrame) {
  auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
  auto request = bundle->LoadAssetAsync("Greeting", eng::TextAsset::StaticType());
  // Even an asset that could be had at once is withheld until the next frame, so callers may
  // attach their handling after asking without missing the completion.
  EXPECT_FALSE(request->isDone()) << "not in the frame it was asked in";
  engine->RunFrame(kFrame);
  EXPECT_TRUE(request->isDone());
  ASSERT_TRUE(request->asset());
  EXPECT_EQ(request->asset()->name(), "Greeting");

  auto gone = bundle->LoadAssetAsync("Greeting", eng::TextAsset::StaticType());
  // Closing the bundle with a request pending must still let it finish, with a null asset.
  // Otherwise anything waiting on it would wait for ever.
  bundle->Unload(true);
  engine->RunFrame(kFrame);
  EXPECT_TRUE(gone->isDone());
  EXPECT_FALSE(gone->asset()) << "the bundle closed meanwhile";
}

TEST_F(EngineBundleTest, EachKindLoadsThroughItsRegisteredLoader) {
  eng::AssetBundleWriter w;
  w.AddText("Assets/Bundles/zoo/Fur.mat", AssetKind::Material, "{}");
  const auto registered = eng::AssetLoaders::Register(AssetKind::Material, nullptr);  // materials have a loader
  auto bundle = AssetBundle::LoadFromMemory(w.Finish());
  EXPECT_FALSE(bundle->LoadAsset("Fur", eng::Object::StaticType()));
  EXPECT_TRUE(console.Contains("no loader is registered for material entries"));

  // The order of the output list matters: the first object that fits the asked type is the one
  // LoadAsset returns. Asking for any Object gives the Pelt, and asking for a Tuft gives "left",
  // which was added before "right".
  eng::AssetLoaders::Register(AssetKind::Material, [](const eng::BundleEntry& entry, auto& out, auto&) {
    auto pelt = std::make_shared<Pelt>();
    pelt->SetName(std::string(entry.name()));
    out.push_back(pelt);
    for (const char* tuft : {"left", "right"}) {
      auto t = std::make_shared<Tuft>();
      t->SetName(tuft);
      out.push_back(t);
    }
    return true;
  });
  // A new bundle is opened for the new loader, so the failed load above can have no bearing on the
  // result.
  auto fresh = AssetBundle::LoadFromMemory(w.Finish());
  auto main = fresh->LoadAsset("Fur", eng::Object::StaticType());
  ASSERT_TRUE(main);
  EXPECT_EQ(main->GetType().name(), "Pelt");
  auto tuft = fresh->LoadAsset("Fur", Tuft::StaticType());
  ASSERT_TRUE(tuft) << "a sub-object of the asked type";
  EXPECT_EQ(tuft->name(), "left");
  // One Pelt and two Tufts make three objects of type Object. The type filter applies to the main
  // object too, so asking for Tufts gives two.
  EXPECT_EQ(fresh->LoadAssetWithSubAssets("Fur", eng::Object::StaticType()).size(), 3u);
  EXPECT_EQ(fresh->LoadAssetWithSubAssets("Fur", Tuft::StaticType()).size(), 2u);
  EXPECT_EQ(fresh->LoadAllAssets(Tuft::StaticType()).size(), 2u);
  eng::AssetLoaders::Register(AssetKind::Material, registered);
}

TEST_F(EngineBundleTest, ScenesOfOpenBundlesLoadByName) {
  EXPECT_FALSE(eng::SceneManager::Get().CanLoad("Room"));
  auto bundle = AssetBundle::LoadFromMemory(SmallBundle());
  // Opening the bundle is enough to make its scenes loadable by name, without regard to case. The
  // two roots are Floor and Lamp.
  eng::Scene* room = eng::SceneManager::Get().LoadScene("room");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->rootCount(), 2);
  EXPECT_NE(eng::GameObject::Find("Lamp"), nullptr);
  bundle->Unload(true);
  EXPECT_FALSE(eng::SceneManager::Get().CanLoad("Room")) << "only while its bundle is open";
}

TEST_F(EngineBundleTest, ManifestKeepsHashesDependenciesAndVariants) {
  // The direct list holds c.qv alone while the full list adds b.qv, so a mix-up of the two shows.
  // The full list is not in alphabetical order, which proves that its order survives the round
  // trip.
  eng::AssetBundleManifest::Record a{"a.qv", eng::Hash128(1, 2, 3, 4), {"c.qv"}, {"c.qv", "b.qv"}, true};
  eng::AssetBundleManifest::Record b{"b.qv", eng::Hash128(), {}, {}, false};
  const std::string text = eng::AssetBundleManifest({a, b}).ToJson();
  std::string error;
  auto manifest = eng::AssetBundleManifest::Parse(text, error);
  ASSERT_TRUE(manifest) << error;
  EXPECT_EQ(manifest->GetAssetBundleHash("A.QV"), eng::Hash128(1, 2, 3, 4));
  // Each of the four 32-bit parts is written as eight hex digits with leading zeros, 32 digits in
  // all.
  EXPECT_EQ(manifest->GetAssetBundleHash("a.qv").ToString(), "00000001000000020000000300000004");
  EXPECT_EQ(manifest->GetAllDependencies("a.qv"), (std::vector<std::string>{"c.qv", "b.qv"}));
  EXPECT_EQ(manifest->GetDirectDependencies("a.qv"), std::vector<std::string>{"c.qv"});
  EXPECT_EQ(manifest->GetAllAssetBundlesWithVariant(), std::vector<std::string>{"a.qv"});
  EXPECT_FALSE(manifest->GetAssetBundleHash("z.qv").isValid());
  // In turn: a list where an object is expected, a record without a name, and a hash that is not
  // hexadecimal.
  for (const char* bad : {"[]", "{\"bundles\": [{\"hash\": \"00\"}]}", "{\"bundles\": [{\"name\": \"a\", \"hash\": \"xyz\"}]}"})
    EXPECT_FALSE(eng::AssetBundleManifest::Parse(bad, error)) << bad;
}

TEST_F(EngineBundleTest, BuiltInStoreFindsObjectsBelowAResourcesFolder) {
  struct Case {
    const char* path;
    const char* key;
  };
  // The key is what follows the last Resources folder, in lower case and without its extension:
  // "Assets/Resources/x/Resources/y.txt" gives "y". A leading dot starts a name, not an extension,
  // so ".hidden" stays whole.
  for (const Case& c : std::vector<Case>{{"Assets/Resources/UI/icon.png", "ui/icon"},
                                         {"Resources/a.txt", "a"},
                                         {"Assets/Resources/x/Resources/y.txt", "y"},
                                         {"Assets/UI/icon.png", ""},
                                         {"Assets/Resources/.hidden", ".hidden"}})
    EXPECT_EQ(eng::Resources::KeyOf(c.path), c.key) << c.path;

  eng::AssetBundleWriter w;
  w.AddText("Assets/Resources/UI/Hint.txt", AssetKind::Text, "tap");
  // This entry shares its file name with the one above but lies under no Resources folder, so it
  // must not be reachable through the store even though its bundle is mounted.
  w.AddText("Assets/Other/Hint.txt", AssetKind::Text, "not built in");
  eng::Resources::Mount(AssetBundle::LoadFromMemory(w.Finish()));
  // Objects added from code share one key space with mounted bundles, and their keys are matched
  // without regard to case as well.
  eng::Resources::Add("Code/Made", std::make_shared<eng::TextAsset>("Made", "in code"));
  auto hint = eng::Resources::Load<eng::TextAsset>("ui/hint");
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->text(), "tap");
  EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("code/made")->text(), "in code");
  EXPECT_FALSE(eng::Resources::Load<eng::TextAsset>("Other/Hint"));
  EXPECT_EQ(eng::Resources::LoadAll("UI", eng::TextAsset::StaticType()).size(), 1u);
  EXPECT_EQ(eng::Resources::LoadAll("", eng::TextAsset::StaticType()).size(), 2u);
}

}  // namespace
}  // namespace bundles_test
