#include "core/paths/PathHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/paths/I18nHelper.h"
#include "core/paths/Utility.h"
#include "engine/console/Console.h"
#include "tests/core/CoreServicesFixture.h"

namespace Kel {
namespace {

using core_test::WriteText;

class PathHelperTest : public core_test::CoreServicesTest {
 protected:
  void SetUp() override {
    CoreServicesTest::SetUp();
    core_test::MakeZip(package, {{"assets/AssetBundles/Android/shared.qv", "packaged"},
                                 {"assets/AssetBundles/Android/only-packaged.qv", "packaged"},
                                 {"assets/Settings/config.db", "db"},
                                 {"assets/AssetBundles/Android/assets/bundleediting/ext/zh-cn/x.qv", "zh"}});
  }
  std::string data() { return persistent() + "/rovirozozer/"; }
  std::string content() { return "jar:file://" + package + "!/assets/"; }
};

TEST_F(PathHelperTest, SearchListPutsWritableFoldersBeforeThePackage) {
  PathHelper::Init(EnumI18nType::kZh_cn);
  EXPECT_EQ(PathHelper::SearchPaths(), (std::vector<std::string>{
                                           data() + "Patch/",
                                           data() + "AssetBundles/Android/",
                                           data(),
                                           content() + "AssetBundles/Android/",
                                           content(),
                                           package + "!/assets/",
                                       }));
  EXPECT_EQ(I18nHelper::s_curLang, EnumI18nType::kZh_cn);
  EXPECT_EQ(PathHelper::GetCurLangPath(), "Zh-cn/");
  EXPECT_EQ(PathHelper::DownloadPath(), data() + "Update/");
  EXPECT_EQ(Utility::GetPlatformName(), "Android");
}

TEST_F(PathHelperTest, InitLogsTheLanguagesAndEachSearchFolder) {
  eng::ConsoleCapture capture;
  PathHelper::Init(EnumI18nType::kBr);
  EXPECT_TRUE(capture.Contains("Default/ Br/ AssetBundles/Android/"));
  EXPECT_TRUE(capture.Contains("---------FileSearchPath:  " + data() + "Patch/"));
}

TEST_F(PathHelperTest, FoldersFollowThePlatform) {
  platform().SetPlatform(eng::PlatformKind::IPhonePlayer);
  platform().SetDataPath("/app/Data");
  EXPECT_EQ(PathHelper::PlatformName(), "iOS/");
  EXPECT_EQ(PathHelper::AppContentPath(), "/app/Data/Raw/");
  platform().SetPlatform(eng::PlatformKind::LinuxPlayer);
  EXPECT_EQ(PathHelper::PlatformName(), "StandaloneWindows/");
  EXPECT_EQ(PathHelper::DataPath(), "/app/Data/rovirozozer/");
  EXPECT_EQ(PathHelper::AssetBundlePath(), "AssetBundles/StandaloneWindows/");
}

TEST_F(PathHelperTest, ADataFolderCopyBeatsThePackagedOne) {
  PathHelper::Init(EnumI18nType::kDefault);
  WriteText(data() + "AssetBundles/Android/shared.qv", "updated");
  const ResFile updated = PathHelper::FullPathForFileName("shared.qv");
  EXPECT_EQ(updated.FullPath(), data() + "AssetBundles/Android/shared.qv");
  EXPECT_EQ(updated.FileName(), "shared.qv");
  EXPECT_TRUE(updated.IsAbsolutePath());

  const ResFile packaged = PathHelper::FullPathForFileName("only-packaged.qv");
  EXPECT_EQ(packaged.FullPath(), content() + "AssetBundles/Android/only-packaged.qv");
  EXPECT_TRUE(packaged.IsAbsolutePath());

  const ResFile config = PathHelper::FullPathForFileName("Settings\\config.db");
  EXPECT_EQ(config.FullPath(), content() + "Settings/config.db");
  EXPECT_EQ(config.FileName(), "config.db");
}

TEST_F(PathHelperTest, AnswersAreCachedUntilPurged) {
  PathHelper::Init(EnumI18nType::kDefault);
  EXPECT_EQ(PathHelper::FullPathForFileName("Settings\\config.db").FullPath(), content() + "Settings/config.db");
  EXPECT_EQ(PathHelper::cacheSize(), 1u);
  // The same name with either separator is one cache entry.
  EXPECT_EQ(PathHelper::FullPathForFileName("Settings/config.db").FullPath(), content() + "Settings/config.db");
  EXPECT_EQ(PathHelper::cacheSize(), 1u);

  WriteText(data() + "Settings/config.db", "newer");
  EXPECT_EQ(PathHelper::FullPathForFileName("Settings/config.db").FullPath(), content() + "Settings/config.db");
  PathHelper::PurgeCachedEntries();
  EXPECT_EQ(PathHelper::FullPathForFileName("Settings/config.db").FullPath(), data() + "Settings/config.db");
}

TEST_F(PathHelperTest, MissesAreNotCached) {
  PathHelper::Init(EnumI18nType::kDefault);
  EXPECT_EQ(PathHelper::FullPathForFileName("later.txt").FullPath(), "");
  EXPECT_EQ(PathHelper::FullPathForFileName("").FullPath(), "");
  EXPECT_EQ(PathHelper::cacheSize(), 0u);
  WriteText(data() + "later.txt", "x");
  EXPECT_EQ(PathHelper::FullPathForFileName("later.txt").FullPath(), data() + "later.txt");
}

TEST_F(PathHelperTest, NamesThatLeaveTheSearchFoldersAreRefused) {
  PathHelper::Init(EnumI18nType::kDefault);
  WriteText(persistent() + "/secret.txt", "x");
  WriteText(data() + "Patch/inner.txt", "x");
  eng::ConsoleCapture capture;
  for (const char* name : {"../secret.txt", "..\\secret.txt", "Patch/../../secret.txt", "/etc/hostname",
                           "C:/x.txt"}) {
    capture.Clear();
    EXPECT_EQ(PathHelper::FullPathForFileName(name).FullPath(), "") << name;
    EXPECT_TRUE(capture.Contains("refused")) << name;
  }
  EXPECT_EQ(PathHelper::FullPathForFileName("Patch/./inner.txt").FullPath(), data() + "Patch/./inner.txt");
}

TEST_F(PathHelperTest, ReloadSwitchesLanguageAndEmptiesTheCache) {
  PathHelper::Init(EnumI18nType::kDefault);
  PathHelper::FullPathForFileName("shared.qv");
  I18nHelper::SwitchLang(EnumI18nType::kJp);
  EXPECT_EQ(PathHelper::cacheSize(), 0u);
  EXPECT_EQ(PathHelper::GetCurLangPath(), "Jp/");
  EXPECT_EQ(PathHelper::SearchPaths().size(), 6u);
}

TEST_F(PathHelperTest, LanguageFoldersAndTheirPresenceInThePackage) {
  const std::vector<std::pair<EnumI18nType, const char*>> folders = {
      {EnumI18nType::kDefault, "Default/"}, {EnumI18nType::kZh_cn, "Zh-cn/"}, {EnumI18nType::kEn_us, "En-us/"},
      {EnumI18nType::kAr, "Ar/"},           {EnumI18nType::kJp, "Jp/"},       {EnumI18nType::kZh_tw, "Zh-tw/"},
      {EnumI18nType::kBr, "Br/"}};
  for (const auto& [type, folder] : folders) EXPECT_EQ(I18nHelper::GetCurLangFolder(type), folder);

  PathHelper::SetExtPath("/BundleEditing/Ext/");
  EXPECT_TRUE(PathHelper::IsLangExist(EnumI18nType::kZh_cn));
  EXPECT_FALSE(PathHelper::IsLangExist(EnumI18nType::kBr));
}

}  // namespace
}  // namespace Kel
