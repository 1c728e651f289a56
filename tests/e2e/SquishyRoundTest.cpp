// The real program, from a fresh start, plays squishy rounds from recorded fingers
// (tests/e2e/replays/): the first three steps, where the model is chosen, the wrapper torn
// off and the soap poured (in the pour the fluid camera shows the soap filling the clear
// mould, and after it the toy stands in the soap's colour); and a whole round, painted,
// drawn on, thrown on the end stage, picked up and saved, through the result screen into
// the idle world, where the new toy works.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/FolderTest.h"
#include "tests/e2e/RunToys.h"

namespace {

namespace fs = std::filesystem;
using e2e::ReadText;
using e2e::RunToys;

class SquishyRoundTest : public e2e::FolderTest {
 protected:
  SquishyRoundTest() : FolderTest("squishy") {}

  // The screen after `frames` frames of the replay, from a fresh data folder (folder/name).
  eng::Texture2D& Shot(const std::string& name, int frames, const char* replay = "squishy_first_steps.txt") {
    const fs::path png = folder / (name + ".png");
    auto run = RunToys(e2e::Headless(folder / name) + " --replay " + TOYS_SOURCE_DIR + "/tests/e2e/replays/" + replay +
                       " --frames " + std::to_string(frames) + " --screenshot " + png.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[ERROR"), std::string::npos) << run.output;
    outputs[name] = run.output;
    EXPECT_TRUE(e2e::LoadPng(png, images[name])) << name;
    return images[name];
  }
  // Screen pixels, y up.
  static eng::Color32 At(eng::Texture2D& image, int x, int y) { return eng::Color32(image.GetPixel(x, y)); }
  // The soap is pink: red well above green and blue.
  static bool Soap(eng::Color32 c) { return c.r > 150 && c.r - c.g > 70 && c.r - c.b > 50; }
  // The toy colours the whole round picks: mint for the body, yellow drawn over it.
  static bool Mint(eng::Color32 c) { return c.g > 180 && c.b > 160 && c.r < 160 && c.g > c.r + 60; }
  static bool Yellow(eng::Color32 c) { return c.r > 180 && c.g > 160 && c.b < 140; }
  static int Count(eng::Texture2D& image, bool (*is)(eng::Color32), int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) n += is(At(image, x, y));
    return n;
  }

  std::map<std::string, eng::Texture2D> images;
  std::map<std::string, std::string> outputs;
};

TEST_F(SquishyRoundTest, ARecordedFingerChoosesTearsAndPoursAndTheSoapFillsTheMould) {
  // Frame 655: the cup is tipped over the mould's funnel and has poured for three seconds.
  eng::Texture2D& pouring = Shot("pouring", 655);
  // The lower mould, where the hidden bunny stands, is full of soap seen through the clear shell.
  int soapInMould = 0;
  for (int x = 160; x <= 460; x += 20)
    for (int y = 420; y <= 500; y += 20) soapInMould += Soap(At(pouring, x, y));
  EXPECT_GE(soapInMould, 60) << "of 80 spots in the lower mould";
  EXPECT_TRUE(Soap(At(pouring, 330, 900))) << "the stream between cup and funnel: " << At(pouring, 330, 900).ToString();
  EXPECT_FALSE(Soap(At(pouring, 60, 1100))) << "the room's wall stays as it was";

  // Frame 760: the pour is over, the cup gone; the toy stands in the soap's colour with its
  // preset eyes, on the tray where its wrapper was, and the toy colours are on offer for
  // painting it.
  eng::Texture2D& poured = Shot("poured", 760);
  EXPECT_EQ(outputs["poured"].find("步骤流程：所有步骤已完成"), std::string::npos) << "the round goes on";
  const eng::Color32 firstColour = At(poured, 88, 149), fifthColour = At(poured, 655, 149);
  EXPECT_TRUE(firstColour.r > 230 && firstColour.g > 120 && firstColour.g < 170) << "the list's pink: " << firstColour.ToString();
  EXPECT_TRUE(fifthColour.g > 190 && fifthColour.b > 170 && fifthColour.r < 150) << "its mint: " << fifthColour.ToString();
  for (auto [x, y] : {std::pair{300, 634}, std::pair{300, 450}, std::pair{430, 560}})
    EXPECT_TRUE(Soap(At(poured, x, y))) << x << "," << y << ": " << At(poured, x, y).ToString();
  const eng::Color32 eye = At(poured, 240, 512);
  EXPECT_LT(eye.r + eye.g + eye.b, 200) << "the eyes keep their preset dark colour: " << eye.ToString();
  EXPECT_FALSE(Soap(At(poured, 560, 900))) << "the cup has left: " << At(poured, 560, 900).ToString();
  // Where the wrapper's blue band lay before the tearing, the tray shows now.
  for (auto [x, y] : {std::pair{100, 420}, std::pair{200, 400}, std::pair{520, 420}}) {
    const eng::Color32 c = At(poured, x, y);
    EXPECT_LT(c.b + 20, c.r) << "no wrapper at " << x << "," << y << ": " << c.ToString();
  }
}

TEST_F(SquishyRoundTest, AWholeRecordedRoundEndsWithAWorkerItsPhotoAndTheNextLevel) {
  // Frame 1410: on the end stage the thrown toy has landed on the rug, in the yellow drawn
  // over its mint; the second hand comes for it.
  eng::Texture2D& landed = Shot("landed", 1410, "squishy_round.txt");
  EXPECT_GE(Count(landed, Yellow, 280, 720, 490, 860), 600) << "the toy on the stage's rug";
  const eng::Color32 wall = At(landed, 375, 1100);
  EXPECT_TRUE(wall.b > wall.g + 15 && wall.r > 180) << "the end scene's lilac wall: " << wall.ToString();

  // Frame 1800: the result screen's next button was tapped at 1700; the idle world shows.
  eng::Texture2D& idle = Shot("idle", 1800, "squishy_round.txt");
  const std::string& out = outputs["idle"];
  size_t at = 0;
  for (const char* line : {"OnRegister GameMediator:LevelMediator", "vr263100100.png", "OnRegister GameMediator:ResultMediator",
                           "步骤流程：所有步骤已完成", "Remove GameMediator:ResultMediator", "Remove GameMediator:LevelMediator"}) {
    const size_t found = out.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << " after the lines before it, in\n" << out;
    at = found;
  }

  // The save holds the toy's record and photo: a squishy of model 1 whose photo is the
  // worker's id × 100, waiting in the world list (not yet on the map).
  const nlohmann::json save = nlohmann::json::parse(ReadText(folder / "idle/SaveFile.json"), nullptr, false);
  ASSERT_FALSE(save.is_discarded());
  const nlohmann::json& players = save["IdlePlayersKey"];
  EXPECT_EQ(players["MaxPlayerId"], 1001);
  const nlohmann::json& record = players["playerDataDic"]["1001"];
  EXPECT_EQ(record["diyType"], 1);
  EXPECT_EQ(record["prefabName"], "1");
  EXPECT_EQ(record["analyseData"], "100100");
  EXPECT_EQ(record["isPutOnMap"], false);
  eng::Texture2D photo;
  ASSERT_TRUE(e2e::LoadPng(folder / "idle/vr263100100.png", photo));
  EXPECT_TRUE(Mint(eng::Color32(photo.GetPixelBilinear(0.5f, 0.6f)))) << "the body as the part colouring left it";
  const eng::Color32 eye(photo.GetPixelBilinear(0.1f, 0.03f));
  EXPECT_LT(eye.r + eye.g + eye.b, 200) << "the eyes' preset in the parts' strip: " << eye.ToString();

  // The player's level moved on, and the worker wears its photo in the idle world.
  const nlohmann::json prefs = nlohmann::json::parse(ReadText(folder / "idle/prefs.json"), nullptr, false);
  EXPECT_EQ(prefs["int"]["playerLevel"], 2);
  EXPECT_GE(Count(idle, Mint, 0, 0, 750, 1334), 400) << "the mint worker";
}

}  // namespace
