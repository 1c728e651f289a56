// The hot-update code host over a real module: the test module CMake builds, packed by the
// content builder (enciphered and signed) or written plain into a bundle here.
#include <gtest/gtest.h>
#include <sodium.h>

#include <fstream>
#include <iterator>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/hotfix/CodeModule.h"
#include "content/hotfix/HotfixApp_Reflect.h"
#include "content/hotfix/HotfixApp_Runtime.h"
#include "content/hotfix/HotfixManager.h"
#include "content/hotfix/HotfixSettings.h"
#include "content/hotfix/ModuleSignature.h"
#include "content/hotfix/ReflectionHelp.h"
#include "core/paths/Crypt.h"
#include "core/paths/FileDecode.h"
#include "core/paths/PathHelper.h"
#include "engine/content/TextAsset.h"
#include "engine/platform/Platform.h"
#include "tests/content/bundles/BundleFixture.h"
#include "tests/content/hotfix/hotfix_module/Greeter.h"

namespace bundles_test {
namespace {

using Bytes = std::vector<uint8_t>;
using Kel::HotfixArgs;
using Kel::Hotfix::Core::ReflectionHelp;

// Gives an empty vector, not an error, when the file cannot be opened.
Bytes ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Built from the range, so zero bytes inside a module or signature are kept.
std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A signer with the development key (the one the build's public key setting names) or a
// fresh one.
struct Signer {
  // Raw Ed25519 keys in libsodium's layout. Nothing sets them on construction; Development and
  // Fresh each fill both arrays before handing the signer out.
  unsigned char pk[crypto_sign_PUBLICKEYBYTES];
  unsigned char sk[crypto_sign_SECRETKEYBYTES];

  // Skips blank lines and # lines in the key file and joins the rest as the hex of a seed. The
  // same seed yields the same key pair each time, so signatures made here match the public key
  // setting.
  static Signer Development() {
    std::ifstream in(TOYS_MODULE_SIGNING_KEY);
    std::string hex;
    for (std::string line; std::getline(in, line);)
      if (!line.empty() && line[0] != '#') hex += line;
    unsigned char seed[crypto_sign_SEEDBYTES];
    size_t length = 0;
    // With no end pointer given, sodium_hex2bin fails on a leftover character that is not hex, and
    // it also fails when the text holds more bytes than the seed has room for.
    EXPECT_EQ(sodium_hex2bin(seed, sizeof seed, hex.data(), hex.size(), nullptr, &length, nullptr), 0);
    Signer s;
    crypto_sign_seed_keypair(s.pk, s.sk, seed);
    return s;
  }
  // A new random pair on each call: its signatures are well formed but belong to a key the setting
  // does not name.
  static Signer Fresh() {
    Signer s;
    crypto_sign_keypair(s.pk, s.sk);
    return s;
  }
  // Signs the bytes exactly as they are stored, so an enciphered module must be passed in its
  // enciphered form. The length output may be null because a detached signature has a fixed size
  // of 64 bytes.
  Bytes Sign(const Bytes& stored) const {
    Bytes sig(crypto_sign_BYTES);
    crypto_sign_detached(sig.data(), nullptr, stored.data(), stored.size(), sk);
    return sig;
  }
  std::string PublicHex() const {
    // Two hex digits for each of the 32 key bytes and a closing zero: 65 characters.
    char hex[2 * crypto_sign_PUBLICKEYBYTES + 1];
    sodium_bin2hex(hex, sizeof hex, pk, sizeof pk);
    return hex;
  }
};

// std::any matches exact types only, so a call that answers int64_t must be read as int64_t, not
// int. On a mismatch this records the failure and returns T{}, so the test goes on instead of
// ending in bad_any_cast.
template <class T>
T Get(const std::any& value) {
  EXPECT_TRUE(value.has_value());
  EXPECT_EQ(value.type(), typeid(T));
  return value.type() == typeid(T) ? std::any_cast<T>(value) : T{};
}

class HotfixAppTest : public BundleTest {
 protected:
  // The public key and the manager outlive a single test, so the key is saved and the manager
  // reset before each one. sodium_init answers 1 when it has already run, which is why the check
  // is "at least 0".
  HotfixAppTest() {
    EXPECT_GE(sodium_init(), 0);
    publicKey_ = Kel::HotfixSettings::ModulePublicKey();
    Kel::HotfixManager::ResetForTests();
  }
  // Runs even when an ASSERT cut the test short, so a key changed by one test does not reach the
  // next.
  ~HotfixAppTest() override {
    Kel::HotfixSettings::SetModulePublicKey(publicKey_);
    Kel::HotfixManager::ResetForTests();
  }

  // The package the build made with the content builder.
  void OpenBuiltPackage() {
    engine->platform().SetPackagePath(HOTFIX_TEST_PACKAGE);
    Kel::PathHelper::SetExtPath("/BundleEditing/Ext/");
    // A failed ASSERT here leaves only this helper; the calling test continues to its own checks.
    ASSERT_TRUE(Init());
  }
  // A bundle "code" holding the module entry and, when given, its signature entry.
  void OpenBundle(const Bytes& stored, const std::optional<Bytes>& signature) {
    // The bytes go in as given, with no enciphering or signing, so a test can pair any module with
    // any signature.
    BundleSpec code{"code.qv", {}, {{"Assets/Bundles/code/HotfixTest.bytes", eng::AssetKind::Binary, AsText(stored), ""}}};
    // nullopt leaves the entry out altogether, which is a different case from a signature of the
    // wrong size.
    if (signature)
      code.entries.push_back({"Assets/Bundles/code/HotfixTest.sig.bytes", eng::AssetKind::Binary, AsText(*signature), ""});
    WriteContent({code});
    ASSERT_TRUE(Init());
  }
  static Bytes PlainModule() { return ReadFileBytes(HOTFIX_TEST_MODULE); }

  std::string publicKey_;
};

TEST_F(HotfixAppTest, TheBuiltModuleIsStoredEncipheredAndSignedBesideIt) {
  OpenBuiltPackage();
  auto module = Kel::AssetBundleManager::LoadResource<eng::TextAsset>("hotfix", "HotfixTest");
  auto signature = Kel::AssetBundleManager::LoadResource<eng::TextAsset>("hotfix", "HotfixTest.sig");
  ASSERT_TRUE(module && signature);
  const std::string stored = static_cast<eng::TextAsset*>(module->asset())->text();
  const Bytes storedBytes(stored.begin(), stored.end());
  EXPECT_FALSE(Kel::FileHelper::IsPlainModule(storedBytes));
  // Deciphering must give back the built file byte for byte.
  EXPECT_EQ(Kel::FileHelper::FileDecode(storedBytes), PlainModule());
  std::string error;
  // The signature covers the stored, enciphered bytes, so it can be checked before anything is
  // deciphered.
  EXPECT_TRUE(Kel::ModuleSignature::Verify(storedBytes, static_cast<eng::TextAsset*>(signature->asset())->bytes(),
                                           Kel::HotfixSettings::ModulePublicKey(), error))
      << error;
}

TEST_F(HotfixAppTest, AnEncipheredModuleLoadsAndIsCalledByName) {
  OpenBuiltPackage();
  auto app = Kel::HotfixApp_Reflect::Create();
  EXPECT_FALSE(app->GetTypes());
  app->Load("hotfix", "HotfixTest");
  EXPECT_TRUE(console.Contains("===>>>解密dll"));
  ASSERT_TRUE(app->GetTypes()) << "not loaded";
  // Names come in the order in which the module registers its types.
  EXPECT_EQ(*app->GetTypes(), (std::vector<std::string>{"Game.Counter", "Game.LoudCounter", "Game.Greeter"}));

  auto counter = app->Instantiate("Game.Counter", {int64_t(5)});
  ASSERT_TRUE(counter && counter->Object);
  // The counter starts at 5 with step 1: 5 + 3 * 1 = 8.
  EXPECT_EQ(Get<int64_t>(counter->Invoke("Add", {int64_t(3)})), 8);
  ReflectionHelp::SetAttrMember(counter.get(), "step", ReflectionHelp::flags_public, {int64_t(10)});
  EXPECT_EQ(Get<int64_t>(ReflectionHelp::GetAttrMember(counter.get(), "step", ReflectionHelp::flags_all)), 10);
  // With step set to 10 by name the total becomes 8 + 2 * 10 = 28, which shows that the write
  // reached the live object.
  EXPECT_EQ(Get<int64_t>(app->Invoke(counter.get(), "Add", {int64_t(2)})), 28);
  EXPECT_EQ(Get<int64_t>(counter->InvokeParent("Game.Counter", "Total", {})), 28);
  // The module registers Secret and Hidden with false as the last argument; this back end calls
  // them all the same.
  EXPECT_EQ(Get<std::string>(counter->Invoke("Secret", {})), "only by reflection");
  EXPECT_EQ(Get<int64_t>(app->InvokeStatic("Game.Counter", "Twice", {int64_t(21)})), 42);
  EXPECT_EQ(Get<std::string>(app->InvokeStatic("Game.Counter", "Hidden", {})), "hidden");
  // CountArgs receives an empty value and then the caller's whole list as one argument, so it
  // counts 3.
  EXPECT_EQ(Get<int64_t>(counter->InvokeStatic("CountArgs", {int64_t(1), std::string("a"), true})), 3);

  // A parent's method on a derived instance; the derived type's own method.
  auto loud = app->Instantiate("Game.LoudCounter", {});
  ASSERT_TRUE(loud && loud->Object);
  // The default constructor starts at 0, so Add gives 0 + 4 * 1 = 4 and Shout then reads the same
  // total.
  EXPECT_EQ(Get<int64_t>(loud->Invoke("Add", {int64_t(4)})), 4);
  EXPECT_EQ(Get<std::string>(loud->Invoke("Shout", {})), "4!");

  // Typed access works because the module declares IGreeter as a base of Game.Greeter;
  // Game.Counter declares none, and the next test sees it turned down.
  auto greeter = app->Instantiate<hotfix_test::IGreeter>("Game.Greeter", {});
  ASSERT_TRUE(greeter);
  EXPECT_EQ(greeter->Greet("玩具"), "你好, 玩具");
}

TEST_F(HotfixAppTest, CallsThatDoNotFitAnswerNone) {
  OpenBuiltPackage();
  auto app = Kel::HotfixApp_Reflect::Create();
  app->Load("hotfix", "HotfixTest");
  ASSERT_TRUE(app->GetTypes());
  auto counter = app->Instantiate("Game.Counter", {});
  ASSERT_TRUE(counter && counter->Object);
  struct Case {
    const char* what;
    std::function<std::any()> call;
    const char* log;
  };
  const Case cases[] = {
      {"no such method", [&] { return counter->Invoke("Nothing", {}); }, "has no method Nothing"},
      {"wrong argument type", [&] { return counter->Invoke("Add", {std::string("3")}); }, "has no method Add"},
      {"wrong argument count", [&] { return counter->Invoke("Add", {}); }, "has no method Add"},
      {"instance method called static", [&] { return app->InvokeStatic("Game.Counter", "Add", {int64_t(1)}); },
       "has no static method Add"},
      {"no such type", [&] { return app->InvokeStatic("Game.None", "Twice", {int64_t(1)}); }, "has no type Game.None"},
      {"the module's code throws", [&] { return counter->Invoke("Fail", {}); }, "the counter broke"},
  };
  for (const Case& c : cases) {
    // Two cases expect the same "has no method Add" line, so an old line left in the console could
    // let a later case pass.
    console.Clear();
    // Covers the throwing method too: the exception from Fail stops at the host, which logs its
    // message and answers none.
    EXPECT_FALSE(c.call().has_value()) << c.what;
    EXPECT_TRUE(console.Contains(c.log)) << c.what;
  }
  // Arguments that fit no constructor give a wrapper with an empty Object, while an unknown type
  // gives no wrapper at all. Callers have to check both.
  EXPECT_FALSE(app->Instantiate("Game.Counter", {std::string("x")})->Object);
  EXPECT_FALSE(app->Instantiate("Game.None", {}));
  EXPECT_FALSE(app->Instantiate<hotfix_test::IGreeter>("Game.Counter", {}));
  EXPECT_TRUE(console.Contains("is not a"));

  // An object outlives its back end; calls then answer none.
  app.reset();
  EXPECT_FALSE(counter->Invoke("Total", {}).has_value());
}

TEST_F(HotfixAppTest, APlainModuleWithItsSignatureLoads) {
  const Bytes plain = PlainModule();
  ASSERT_TRUE(Kel::FileHelper::IsPlainModule(plain));
  OpenBundle(plain, Signer::Development().Sign(plain));
  auto app = Kel::HotfixApp_Reflect::Create();
  // Cleared so that the missing decipher line speaks for this load alone.
  console.Clear();
  app->Load("code", "HotfixTest");
  EXPECT_FALSE(console.Contains("===>>>解密dll"));
  ASSERT_TRUE(app->GetTypes());
  EXPECT_EQ(Get<int64_t>(app->InvokeStatic("Game.Counter", "Twice", {int64_t(8)})), 16);
  EXPECT_TRUE(app->asset);
  // Dispose lets go of the bundle asset only; types stay available afterwards.
  app->Dispose();
  EXPECT_FALSE(app->asset);
  EXPECT_TRUE(app->GetTypes()) << "the module stays loaded";
}

// Each case differs from the accepted plain module above in one respect, so the logged reason can
// be tied to it.
TEST_F(HotfixAppTest, AModuleWhoseSignatureDoesNotMatchIsRefused) {
  const Bytes plain = PlainModule();
  const Signer dev = Signer::Development();
  Bytes tampered = plain;
  // Flips one bit in the middle; the size and the start of the file stay the same.
  tampered[tampered.size() / 2] ^= 0x01;
  Bytes cut = dev.Sign(plain);
  // Leaves 63 of the 64 bytes, the number the log line reports.
  cut.pop_back();
  struct Case {
    const char* what;
    Bytes stored;
    std::optional<Bytes> signature;
    std::string publicKey;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"one byte changed", tampered, dev.Sign(plain), publicKey_, "does not match"},
      {"signed by another key", plain, Signer::Fresh().Sign(plain), publicKey_, "does not match"},
      {"no signature entry", plain, std::nullopt, publicKey_, "no signature entry HotfixTest.sig"},
      {"a cut signature", plain, cut, publicKey_, "the signature has 63 bytes"},
      {"no public key set", plain, dev.Sign(plain), "", "no valid public key"},
      {"a public key that is not hex", plain, dev.Sign(plain), std::string(64, 'x'), "no valid public key"},
  };
  for (const Case& c : cases) {
    // Each case writes its bundle under the same name, so content state and files from the case
    // before must go first.
    ResetContentStatics();
    std::filesystem::remove_all(bundleFolder());
    OpenBundle(c.stored, c.signature);
    Kel::HotfixSettings::SetModulePublicKey(c.publicKey);
    auto app = Kel::HotfixApp_Reflect::Create();
    console.Clear();
    app->Load("code", "HotfixTest");
    EXPECT_FALSE(app->GetTypes()) << c.what;
    EXPECT_TRUE(console.Contains("refused")) << c.what;
    EXPECT_TRUE(console.Contains(c.log)) << c.what;
    // This line would show that the refused bytes went on to the loading step.
    EXPECT_FALSE(console.Contains("Reflect 热更新模式")) << c.what << ": it was passed on";
  }
}

TEST_F(HotfixAppTest, TheBuiltPackageIsRefusedUnderAnotherPublicKey) {
  OpenBuiltPackage();
  // The package and its signature are unchanged; only the key they are checked against differs.
  Kel::HotfixSettings::SetModulePublicKey(Signer::Fresh().PublicHex());
  auto app = Kel::HotfixApp_Reflect::Create();
  app->Load("hotfix", "HotfixTest");
  EXPECT_FALSE(app->GetTypes());
  EXPECT_TRUE(console.Contains("does not match"));
  EXPECT_FALSE(console.Contains("===>>>解密dll")) << "deciphered before its signature was checked";
}

// Every file here is correctly signed, so it gets past the signature check and has to be stopped
// by a later step, either deciphering or loading.
TEST_F(HotfixAppTest, SignedFilesThatAreNoModuleAreRefusedWithAClearLine) {
  const Signer dev = Signer::Development();
  const std::string& key = Kel::FileHelper::FileKey();
  const Bytes keyBytes(key.begin(), key.end());
  struct Case {
    const char* what;
    Bytes stored;
    const char* log;
  };
  // Fifteen bytes do not make whole cipher blocks, so this case ends at deciphering.
  Bytes badLength(15, 0x11);
  // The second case is enciphered with the real file key, so deciphering succeeds and yields 40
  // bytes that are no library. The third is taken as plain and goes straight to loading.
  const std::vector<Case> cases = {
      {"length not a whole number of blocks", badLength, "cannot be deciphered"},
      {"deciphers to something that is no module", Kel::Crypt::desencode(keyBytes, Bytes(40, 0x22)), "does not load"},
      {"a plain file that is no module", Bytes{'M', 'Z', 1, 2, 3}, "does not load"},
  };
  for (const Case& c : cases) {
    ResetContentStatics();
    std::filesystem::remove_all(bundleFolder());
    OpenBundle(c.stored, dev.Sign(c.stored));
    auto app = Kel::HotfixApp_Reflect::Create();
    console.Clear();
    app->Load("code", "HotfixTest");
    EXPECT_FALSE(app->GetTypes()) << c.what;
    EXPECT_TRUE(console.Contains(c.log)) << c.what;
  }
  auto app = Kel::HotfixApp_Reflect::Create();
  console.Clear();
  // With no such entry in the bundle, the load ends with an error line and not a crash.
  app->Load("code", "Missing");
  EXPECT_TRUE(console.Contains("Load DLL error"));
}

TEST_F(HotfixAppTest, ModulesGivenAsBytesOrFilesNeedTheirSignatureToo) {
  const Bytes plain = PlainModule();
  const Signer dev = Signer::Development();
  auto app = Kel::HotfixApp_Reflect::Create();
  // The signature is valid but made with another key. The refusal leaves the app usable: the same
  // object loads the module on the next call.
  app->InitApp(plain, {}, Signer::Fresh().Sign(plain));
  EXPECT_FALSE(app->GetTypes());
  app->InitApp(plain, {}, dev.Sign(plain));
  ASSERT_TRUE(app->GetTypes());

  const std::string file = folder / "HotfixTest.so";
  WriteBytes(file, plain);
  auto fromFile = Kel::HotfixApp_Reflect::Create();
  fromFile->InitApp(file, "");
  EXPECT_FALSE(fromFile->GetTypes()) << "loaded without a signature file";
  // The signature of a loose file is looked for beside it, under the full file name plus ".sig".
  WriteBytes(file + ".sig", dev.Sign(plain));
  fromFile->InitApp(file, "");
  ASSERT_TRUE(fromFile->GetTypes());
  EXPECT_EQ(Get<int64_t>(fromFile->InvokeStatic("Game.Counter", "Twice", {int64_t(2)})), 4);
}

TEST_F(HotfixAppTest, TheRuntimeBackEndTakesModulesFromTheProcessAndCallsOnlyPublicStatics) {
  Kel::HotfixManager& manager = Kel::HotfixManager::Instance();
  // Before Initialize there is no back end, and calls through the manager answer empty instead of
  // failing.
  EXPECT_FALSE(manager.GetApp());
  EXPECT_FALSE(manager.InvokeStatic("Game.Counter", "Twice", {int64_t(1)}).has_value());
  EXPECT_FALSE(manager.GetTypes());

  OpenBuiltPackage();
  manager.Initialize();
  ASSERT_TRUE(manager.GetApp());
  // With hot update off in its info file, the module comes from those already loaded.
  auto loaded = Kel::HotfixApp_Reflect::Create();
  loaded->Load("hotfix", "HotfixTest");
  ASSERT_TRUE(loaded->GetTypes());
  manager.Load("hotfix", "HotfixTest");
  ASSERT_TRUE(manager.GetTypes());
  EXPECT_EQ(manager.GetApp()->module()->name(), "HotfixTest");
  EXPECT_EQ(Get<int64_t>(manager.InvokeStatic("Game.Counter", "Twice", {int64_t(5)})), 10);
  // Hidden is registered as not public, so this back end does not call it, unlike the reflecting
  // one. It makes no instances either.
  EXPECT_FALSE(manager.InvokeStatic("Game.Counter", "Hidden", {}).has_value());
  EXPECT_FALSE(manager.Instantiate("Game.Counter", {}));

  // Reload drops the current app, so a caller must not count on GetApp() afterwards.
  manager.Reload();
  EXPECT_FALSE(manager.GetApp());
  EXPECT_FALSE(Kel::CodeModule::FindLoaded("NoSuchModule"));
}

}  // namespace
}  // namespace bundles_test
