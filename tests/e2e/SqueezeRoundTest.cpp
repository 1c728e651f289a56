// The real program squeezes a saved toy: a returning player's data folder holds a squishy
// toy (its record under "IdlePlayersKey" and its photo), --ravage chooses it as the board of
// made toys does, a recorded finger squeezes it (the screenshot in the middle of the squeeze
// shows the toy pulled out of shape), and the finish tap takes the round back to the board.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/FolderTest.h"
#include "tests/e2e/RunToys.h"

namespace {

namespace fs = std::filesystem;
using e2e::RunToys;

class SqueezeRoundTest : public e2e::FolderTest {
 protected:
  SqueezeRoundTest() : FolderTest("squeeze") {}

  // A returning player (level 2) with one squishy toy of model 1, worker 1001, in its photo.
  fs::path SavedToy(const std::string& name) {
    const fs::path data = folder / name;
    e2e::WriteReturningPlayer(data);
    std::ofstream(data / "SaveFile.json") << R"({
      "IdlePlayersKey": {"playerDataDic": {"1001": {"diyType": 1, "analyseData": "100100", "prefabName": "1",
          "playerId": 1001, "isPutOnMap": false, "pos": {"x": 0, "y": 0, "z": 0},
          "rot": {"x": 0, "y": 0, "z": 0, "w": 1}, "tarItemIdx": {"x": -1, "y": -1}}}, "MaxPlayerId": 1001},
      "LevelItems": {"100100": {"id": 100100, "photoPath": "vr263100100.png", "heart": 0}}})";
    // The photo: the toy's colours as the making left them, soft stripes of pink and peach.
    eng::Texture2D photo(128, 128, eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x)
        photo.SetPixel(x, y, (x / 16) % 2 ? eng::Color(1, 0.8f, 0.6f, 1) : eng::Color(1, 0.62f, 0.71f, 1));
    photo.Apply();
    const std::vector<uint8_t> png = photo.EncodeToPNG();
    std::ofstream(data / "vr263100100.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                                      std::streamsize(png.size()));
    return data;
  }
  static std::string Common(const fs::path& data) { return e2e::Headless(data) + " --ravage 1001"; }
  static void Load(const fs::path& png, eng::Texture2D& image) { EXPECT_TRUE(e2e::LoadPng(png, image)) << png; }
};

TEST_F(SqueezeRoundTest, ASavedToyIsSqueezedAndTheRoundReturnsToTheMakingRoom) {
  // When the squeeze scene opens (the room must have settled first).
  auto first = RunToys(Common(SavedToy("first")) + " --frames 400");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  std::smatch found;
  ASSERT_TRUE(std::regex_search(first.output, found, std::regex("squeezing the saved toy 1001 from frame (\\d+)")))
      << first.output;
  const int start = std::stoi(found[1]);
  EXPECT_EQ(first.output.find("[ERROR"), std::string::npos) << first.output;

  // A second after it opens, a finger on the toy's right cheek pulls sideways and holds;
  // then the finish button (bottom/btn_finish) is tapped.
  const int touch = start + 60;
  std::string replay = "# frame touch phase x y\n" + std::to_string(touch) + " 0 began 470 480\n";
  for (int i = 1; i <= 20; ++i)
    replay += std::to_string(touch + i) + " 0 moved " + std::to_string(470 + 9 * i) + " " + std::to_string(480 - 2 * i) + "\n";
  replay += std::to_string(touch + 60) + " 0 ended 650 440\n";
  replay += std::to_string(touch + 90) + " 0 began 637 340\n" + std::to_string(touch + 94) + " 0 ended 637 340\n";
  const fs::path recording = folder / "squeeze.txt";
  std::ofstream(recording) << replay;

  const int middle = touch + 40;
  auto still = RunToys(Common(SavedToy("still")) + " --frames " + std::to_string(middle) + " --screenshot " +
                       (folder / "still.png").string());
  ASSERT_EQ(still.exitCode, 0) << still.output;
  auto squeezed = RunToys(Common(SavedToy("squeezed")) + " --replay " + recording.string() + " --frames " +
                          std::to_string(middle) + " --screenshot " + (folder / "squeezed.png").string());
  ASSERT_EQ(squeezed.exitCode, 0) << squeezed.output;

  // The squeeze shows: the toy's pixels between the finger's start and its stop changed.
  eng::Texture2D a, b;
  Load(folder / "still.png", a);
  Load(folder / "squeezed.png", b);
  ASSERT_EQ(a.width(), 750);
  int changed = 0, looked = 0;
  for (int y = 380; y < 620; y += 2)
    for (int x = 420; x < 560; x += 2) {  // left of the finish button
      const eng::Color32 p(a.GetPixel(x, y)), q(b.GetPixel(x, y));
      changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30;
      ++looked;
    }
  EXPECT_GT(changed, looked / 10) << "the pinched toy looks pulled out of shape (" << changed << " of " << looked << ")";

  // The whole round: squeezed, finished, back in the making room.
  auto round = RunToys(Common(SavedToy("round")) + " --replay " + recording.string() + " --frames " +
                       std::to_string(touch + 160) + " --screenshot " + (folder / "room.png").string());
  ASSERT_EQ(round.exitCode, 0) << round.output;
  const std::string& out = round.output;
  ASSERT_NE(out.find("the squeeze of toy 1001 is over, back in the making room"), std::string::npos) << out;
  EXPECT_LT(out.find("squeezing the saved toy 1001"), out.find("is over, back in the making room"));
  EXPECT_EQ(out.find("[ERROR"), std::string::npos) << out;
  // Back from a squeeze the player stands in front of the board of made toys, whose back
  // button (bottom/btn_back) leads to the room's start button (rows count from the bottom).
  eng::Texture2D room;
  Load(folder / "room.png", room);
  const eng::Color32 back(room.GetPixel(60, 200)), board(room.GetPixel(400, 780));
  EXPECT_TRUE(back.r > 240 && back.g > 240 && back.b > 240) << "the board's back button: " << back.ToString();
  EXPECT_TRUE(board.r > board.b + 40 && board.r < 220) << "the board fills the screen: " << board.ToString();
}

}  // namespace
