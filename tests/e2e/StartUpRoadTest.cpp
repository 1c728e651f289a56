// The real program on the built package: the start-up road to the start scene, with and
// without a network, and input replayed from a file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/InputRecording.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/FolderTest.h"
#include "tests/e2e/RunToys.h"

namespace {

namespace fs = std::filesystem;
using e2e::ReadText;
using e2e::RunToys;

// The loading screen over the start scene: its logo's face and its background's lower
// end, in screen pixels (y up).
constexpr int kLogoX = 300, kLogoY = 774;
const eng::Color32 kLogo{0xFF, 0xC1, 0x5E, 0xFF};
const eng::Color32 kBackground{0xCA, 0xE6, 0xFF, 0xFF};
// The start-making button of the level screen in the game scene, beside its label.
constexpr int kStartX = 180, kStartY = 200;
const eng::Color32 kStart{0xFF, 0x6F, 0x96, 0xFF};

bool Near(eng::Color32 a, eng::Color32 b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 3; };
  return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class StartUpRoadTest : public e2e::FolderTest {
 protected:
  StartUpRoadTest() : FolderTest("road") {}

  std::string Common(const std::string& data) { return e2e::Headless(folder / data); }
  static eng::Color32 Pixel(const fs::path& png, int x, int y) {
    eng::Texture2D image;
    if (!e2e::LoadPng(png, image)) return {};
    return eng::Color32(image.GetPixel(x, y));
  }
  std::string LogFile(const std::string& data) {
    for (const auto& entry : fs::recursive_directory_iterator(folder / data))
      if (entry.path().filename().string().starts_with("ZEP-")) return ReadText(entry.path());
    return {};
  }
  // The start scene, reached on a fresh data folder; answers the program's output.
  std::string ReachStartScene(const std::string& extra) {
    const fs::path shot = folder / "start.png";
    auto run = RunToys(Common("data") + " --until-scene start --frames 600 --screenshot " + shot.string() + extra);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("toys: scene Boot loaded"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("toys: scene init loaded"), std::string::npos);
    EXPECT_NE(run.output.find("toys: scene start active after"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Check Version: none -> 1.0.0"), std::string::npos);
    EXPECT_EQ(run.output.find("not built"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("\nerror:"), std::string::npos) << run.output;
    EXPECT_TRUE(Near(Pixel(shot, kLogoX, kLogoY), kLogo)) << "the start scene shows the loading screen";
    EXPECT_TRUE(Near(Pixel(shot, 20, 20), kBackground));

    const std::string log = LogFile("data");
    for (const char* line : {"current device level: k", "Sqlite open data PATH", "InitUIRoot",
                             "AssetBundleManager.Initialize", "Sqlite close data PATH"})
      EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
    EXPECT_LT(log.find("InitUIRoot"), log.find("AssetBundleManager.Initialize"));
    EXPECT_NE(ReadText(folder / "data" / "prefs.json").find("\"PLAYER_PREFS_VERSION\""), std::string::npos);
    return run.output;
  }
};

TEST_F(StartUpRoadTest, TheRoadReachesTheStartScene) { ReachStartScene(""); }

TEST_F(StartUpRoadTest, WithoutANetworkTheRoadReachesTheStartSceneToo) { ReachStartScene(" --offline"); }

TEST_F(StartUpRoadTest, AReplayedRecordingGivesTheSameScreenEveryTime) {
  // In the game scene a finger comes down on the start-making button and stays: the
  // button shows itself pressed. The player is past the first level, so the room waits for
  // the button instead of starting the first toy by itself.
  const fs::path recording = folder / "hold.txt";
  std::ofstream(recording) << "# hold the start button\n220 0 began " << kStartX << " " << kStartY << "\n";
  auto shot = [&](const std::string& name, const std::string& input) {
    e2e::WriteReturningPlayer(folder / name);
    const fs::path png = folder / (name + ".png");
    auto run = RunToys(Common(name) + " --frames 240 --screenshot " + png.string() + input);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return png;
  };
  const fs::path first = shot("first", " --replay " + recording.string());
  const fs::path second = shot("second", " --replay " + recording.string());
  const fs::path untouched = shot("untouched", "");
  ASSERT_FALSE(ReadText(first).empty());
  EXPECT_EQ(ReadText(first), ReadText(second));
  const eng::Color32 pressed = Pixel(first, kStartX, kStartY);
  EXPECT_TRUE(Near(Pixel(untouched, kStartX, kStartY), kStart));
  EXPECT_LT(pressed.r + pressed.g + pressed.b, kStart.r + kStart.g + kStart.b - 40) << "pressed, the button darkens";
}

TEST_F(StartUpRoadTest, AWindowedSessionRecordsItsPointerInput) {
  const fs::path recording = folder / "session.txt";
  auto run = RunToys("--package " + std::string(TOYS_PACKAGE_PATH) + " --data " + (folder / "data").string() +
                         " --frames 10 --record " + recording.string(),
                     "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  if (run.output.find("no display") != std::string::npos || run.output.find("cannot open a window") != std::string::npos)
    GTEST_SKIP() << "no offscreen window here: " << run.output;
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::string error;
  auto loaded = eng::InputRecording::Load(recording.string(), error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_TRUE(loaded->events().empty()) << "nobody touched the window";
  EXPECT_NE(ReadText(recording).find("# toys pointer input"), std::string::npos);
}

TEST_F(StartUpRoadTest, ABadRecordingOrARecordingWithoutAWindowIsRefused) {
  const fs::path recording = folder / "bad.txt";
  std::ofstream(recording) << "1 0 began 10 20\n2 0 wiggled 10 20\n";
  auto bad = RunToys(Common("data") + " --replay " + recording.string());
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("line 2: unknown phase \"wiggled\""), std::string::npos) << bad.output;
  auto headless = RunToys(Common("data") + " --record " + (folder / "rec.txt").string());
  EXPECT_EQ(headless.exitCode, 2);
  EXPECT_NE(headless.output.find("--record"), std::string::npos) << headless.output;
}

}  // namespace
