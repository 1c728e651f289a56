/*
 * Checks the values Platform and Screen start with, how paths and settings respond to their
 * setters, and how a locale name becomes a language. Each test makes its own Platform or Screen,
 * so no setting leaks into the next one. Reading a data or cache path also creates the folder,
 * which is why the tests that do so work inside a TestFolder. Vibration, links and quitting leave
 * records on the Platform object, and the last test reads them back.
 */
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/console/Console.h"
#include "tests/engine/platform/TestFolder.h"

namespace eng {
namespace {

using plat_test::TestFolder;

TEST(PlatformTest, DefaultsMatchThePhoneTheContentIsMadeFor) {
  Platform platform;
  EXPECT_EQ(platform.platform(), PlatformKind::Android);
  EXPECT_TRUE(platform.isMobilePlatform());
  EXPECT_FALSE(platform.isEditor());
  EXPECT_EQ(platform.version(), "1.0.0");
  EXPECT_EQ(platform.internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(platform.screen().width(), 750);
  EXPECT_EQ(platform.screen().height(), 1334);
  // Until one is set, the safe area is the whole screen.
  EXPECT_EQ(platform.screen().safeArea(), (ScreenRect{0, 0, 750, 1334}));
  EXPECT_EQ(platform.screen().orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(platform.screen().sleepTimeout(), Screen::SystemSetting);
  // These four values depend on the machine running the test, so only their plausibility is
  // checked.
  EXPECT_GE(platform.processorCount(), 1);
  EXPECT_GT(platform.systemMemorySize(), 0);
  EXPECT_FALSE(platform.deviceUniqueIdentifier().empty());
  EXPECT_FALSE(platform.operatingSystem().empty());
}

TEST(PlatformTest, EditorAndMobileKinds) {
  struct Case {
    PlatformKind kind;
    bool editor;
    bool mobile;
  };
  // The two answers are not opposites: the desktop players are neither editor nor mobile.
  const Case cases[] = {
      {PlatformKind::Android, false, true},       {PlatformKind::IPhonePlayer, false, true},
      {PlatformKind::WindowsEditor, true, false}, {PlatformKind::OSXEditor, true, false},
      {PlatformKind::LinuxPlayer, false, false},  {PlatformKind::WindowsPlayer, false, false},
  };
  Platform platform;
  for (const Case& c : cases) {
    // One Platform serves all the cases, so both answers must follow the latest kind and not the
    // first.
    platform.SetPlatform(c.kind);
    EXPECT_EQ(platform.isEditor(), c.editor) << static_cast<int>(c.kind);
    EXPECT_EQ(platform.isMobilePlatform(), c.mobile) << static_cast<int>(c.kind);
  }
}

TEST(PlatformTest, LanguageFromLocale) {
  // The part before the underscore picks the language, and for Chinese the region picks the
  // script: TW and HK give Traditional, while CN or no region gives Simplified. "zhx_XX" guards
  // against matching "zh" as a prefix. Names without a known language end up as English.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional}, {"zh_HK", SystemLanguage::ChineseTraditional},
      {"pt_BR.UTF-8", SystemLanguage::Portuguese},         {"pt", SystemLanguage::Portuguese},
      {"en_US.UTF-8", SystemLanguage::English},            {"C", SystemLanguage::English},
      {"POSIX", SystemLanguage::English},                  {"", SystemLanguage::English},
      {"zhx_XX", SystemLanguage::English},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
  EXPECT_EQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
}

TEST(PlatformTest, PathsAreSettableAndFoldersMadeOnFirstRead) {
  TestFolder folder;
  Platform platform;
  const std::string persistent = folder / "data/toys";
  const std::string cache = folder / "cache/toys";
  platform.SetPersistentDataPath(persistent);
  platform.SetTemporaryCachePath(cache);
  // Setting the path must not touch the disk; the getter on the next line creates the folder,
  // parents included.
  EXPECT_FALSE(std::filesystem::exists(persistent));
  EXPECT_EQ(platform.persistentDataPath(), persistent);
  EXPECT_TRUE(std::filesystem::is_directory(persistent));
  EXPECT_EQ(platform.temporaryCachePath(), cache);
  EXPECT_TRUE(std::filesystem::is_directory(cache));

  // From here on only text is compared: "!/assets" is appended to the package path as given.
  platform.SetPackagePath("/opt/toys/base.pkg");
  EXPECT_EQ(platform.streamingAssetsPath(), "/opt/toys/base.pkg!/assets");
  EXPECT_EQ(platform.dataPath(), "/opt/toys/base.pkg") << "the package itself until set, as on the phone";
  // An explicit data path takes precedence over the package path it defaulted to.
  platform.SetDataPath("/opt/toys/data");
  EXPECT_EQ(platform.dataPath(), "/opt/toys/data");
}

TEST(PlatformTest, UnwritablePersistentFolderIsLogged) {
  TestFolder folder;
  // A regular file standing where a parent folder is needed makes creation fail for every user.
  // Permission bits would not do, since root ignores them.
  const std::string blocker = folder / "file";
  TestFolder::WriteText(blocker, "x");
  Platform platform;
  platform.SetPersistentDataPath(blocker + "/below");
  // Starts after the setter, so the captured line must come from the getter.
  ConsoleCapture capture;
  // The getter still returns the configured path when the folder cannot be made; the log is where
  // the failure shows.
  EXPECT_EQ(platform.persistentDataPath(), blocker + "/below");
  EXPECT_TRUE(capture.Contains(blocker + "/below"));
}

TEST(PlatformTest, ResolutionScalesTheSafeAreaAndRefusesEmptySizes) {
  Screen screen;
  // Set against the default 750 by 1334 screen. Going to 375 by 667 halves both axes, so y 68
  // becomes 34, width 750 becomes 375 and height 1200 becomes 600.
  screen.SetSafeArea({0, 68, 750, 1200});
  ASSERT_TRUE(screen.SetResolution(375, 667, false));
  EXPECT_EQ(screen.width(), 375);
  EXPECT_EQ(screen.height(), 667);
  EXPECT_FALSE(screen.fullScreen());
  EXPECT_EQ(screen.safeArea(), (ScreenRect{0, 34, 375, 600}));

  ConsoleCapture capture;
  // A width of 0 is refused as a whole: the earlier width stays and one error is logged.
  EXPECT_FALSE(screen.SetResolution(0, 100, true));
  EXPECT_EQ(screen.width(), 375);
  EXPECT_EQ(capture.Count(LogType::Error), 1);
}

TEST(PlatformTest, DeviceCallsAreOnlyRecorded) {
  Platform platform;
  platform.Vibrate();
  platform.VibrateFor(500);
  platform.VibratePattern({0, 100, 50, 100}, -1);
  platform.CancelVibrate();
  // The spaces and shell characters are there to show that the address is recorded exactly as
  // given.
  platform.OpenURL("https://example.com/a?b=c;rm -rf /");
  platform.Quit();

  const auto& calls = platform.vibrations();
  // An ASSERT, because the lines below index into the list.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, VibrationRequest::Kind::Default);
  EXPECT_EQ(calls[1].kind, VibrationRequest::Kind::Duration);
  EXPECT_EQ(calls[1].milliseconds, 500);
  EXPECT_EQ(calls[2].pattern, (std::vector<int64_t>{0, 100, 50, 100}));
  // The repeat value is recorded as passed, without being interpreted.
  EXPECT_EQ(calls[2].repeat, -1);
  EXPECT_EQ(calls[3].kind, VibrationRequest::Kind::Cancel);
  ASSERT_EQ(platform.openedURLs().size(), 1u);
  EXPECT_EQ(platform.openedURLs()[0], "https://example.com/a?b=c;rm -rf /");
  EXPECT_TRUE(platform.quitRequested());

  // One call resets all three records, the quit request included.
  platform.ClearRecords();
  EXPECT_TRUE(platform.vibrations().empty());
  EXPECT_TRUE(platform.openedURLs().empty());
  EXPECT_FALSE(platform.quitRequested());
}

}  // namespace
}  // namespace eng
