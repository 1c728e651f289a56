// The real program on the built package into the game scene: the start component loads it,
// the scene-state controller opens the making room (a first start goes straight into the
// squishy method, a returning player waits in the ready room), and the level screen stands
// over it with its elements where its template puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/FolderTest.h"
#include "tests/e2e/RunToys.h"

namespace {

namespace fs = std::filesystem;
using e2e::RunToys;

class GameSceneRoadTest : public e2e::FolderTest {
 protected:
  GameSceneRoadTest() : FolderTest("game") {}

  std::string Common(const std::string& data) { return e2e::Headless(folder / data); }
  eng::Color32 Pixel(int x, int y) {
    if (!loaded) loaded = e2e::LoadPng(folder / "game.png", image);
    return loaded ? eng::Color32(image.GetPixel(x, y)) : eng::Color32{};
  }
  static bool Near(eng::Color32 a, eng::Color32 b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 6; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
  }

  // A screen pixel (y up) that shows, or does not show, the colour.
  struct Spot {
    const char* what;
    int x, y;
    eng::Color32 colour;
    bool is;
  };
  void ExpectSpots(std::initializer_list<Spot> spots) {
    for (const Spot& s : spots)
      EXPECT_EQ(Near(Pixel(s.x, s.y), s.colour), s.is) << s.what << ": " << Pixel(s.x, s.y).ToString();
  }

  eng::Texture2D image;
  bool loaded = false;
};

TEST_F(GameSceneRoadTest, AFreshStartGoesStraightIntoTheSquishyModelChoice) {
  auto active = RunToys(Common("first") + " --until-scene idle --frames 600");
  ASSERT_EQ(active.exitCode, 0) << active.output;
  EXPECT_NE(active.output.find("toys: scene start loaded"), std::string::npos);
  EXPECT_NE(active.output.find("toys: scene idle active after"), std::string::npos) << active.output;

  // Four seconds in: the loading screen has closed over the squishy method's first step.
  auto run = RunToys(Common("data") + " --frames 240 --screenshot " + (folder / "game.png").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string& out = run.output;
  for (const char* line : {"OnRegister GameMediator:GameManager", "开关管理 进入游戏权限状态 :", "toys: scene idle loaded",
                           "OnRegister GameMediator:LevelMediator", "注册引导：leftRightSlideList"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
  EXPECT_LT(out.find("toys: scene idle loaded"), out.find("OnRegister GameMediator:LevelMediator"));
  // Once the room is ready the first start's squishy method opens the model list, whose
  // first entry is picked: the finish button and the model below show it, and its sound
  // ("click3") is found like every other.
  EXPECT_EQ(out.find("未找到"), std::string::npos) << out;
  EXPECT_EQ(out.find("could not load res Squishy"), std::string::npos) << out;
  EXPECT_EQ(out.find("\nerror:"), std::string::npos) << out;
  EXPECT_EQ(out.find("[ERROR"), std::string::npos) << out;

  const eng::Color32 pink{0xFF, 0x6F, 0x96, 0xFF}, white{0xFF, 0xFF, 0xFF, 0xFF}, litCream{0xFF, 0xFF, 0xF5, 0xFF};
  const eng::Color32 finish{0x4F, 0xCF, 0x8A, 0xFF};
  ExpectSpots({
      {"the finish button: the first model is owned (bottom/btn_finish)", 637, 340, finish, true},
      {"no start-making button while a toy is made (bottom/btn_start_diy)", 180, 200, pink, false},
      {"the model list's panel beside its entries", 700, 150, white, true},
      {"settings button, beside its gear (topleft/btn_set)", 48, 1254, white, true},
      {"the blank bunny's forehead, lit, in the work place", 300, 560, litCream, true},
  });
}

TEST_F(GameSceneRoadTest, AReturningPlayerReachesTheReadyRoomWithTheLevelScreenOpen) {
  // A player past the first level: the room waits for the start button.
  e2e::WriteReturningPlayer(folder / "data");
  auto run = RunToys(Common("data") + " --frames 240 --screenshot " + (folder / "game.png").string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string& out = run.output;
  EXPECT_NE(out.find("OnRegister GameMediator:LevelMediator"), std::string::npos) << out;
  EXPECT_EQ(out.find("Squishy"), std::string::npos) << "no method loads by itself: " << out;
  EXPECT_EQ(out.find("\nerror:"), std::string::npos) << out;
  EXPECT_EQ(out.find("[ERROR"), std::string::npos) << out;

  // Screen pixels, y up, at the places the page's template gives its elements.
  const eng::Color32 pink{0xFF, 0x6F, 0x96, 0xFF}, mint{0x4F, 0xCF, 0xA6, 0xFF}, white{0xFF, 0xFF, 0xFF, 0xFF};
  ExpectSpots({
      {"start-making button, left of its star (bottom/btn_start_diy)", 180, 200, pink, true},
      {"start-making button, right of its label", 570, 200, pink, true},
      {"below the start-making button", 375, 120, pink, false},
      {"idle-world button (topright/btn_ido)", 640, 1290, mint, true},
      {"settings button, beside its gear (topleft/btn_set)", 48, 1254, white, true},
      {"level badge, left of its star (top/level)", 290, 1138, white, true},
      {"gold panel, right of its number (topright/gold_bg)", 580, 1254, white, true},
      {"no finish button while nothing is made (bottom/btn_finish)", 637, 340, eng::Color32{0x4F, 0xCF, 0x8A, 0xFF}, false},
  });
}

}  // namespace
