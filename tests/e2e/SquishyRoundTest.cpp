// The real program, from a fresh start, plays the squishy toy's first three steps from a
// recorded finger (tests/e2e/replays/squishy_first_steps.txt): the model is chosen, the
// wrapper torn off and the soap poured; in the pour the fluid camera shows the soap filling
// the clear mould, and after it the toy stands in the soap's colour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/RunToys.h"

namespace {

namespace fs = std::filesystem;
using e2e::RunToys;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SquishyRoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("toys-squishy-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The screen after `frames` frames of the replay, from a fresh data folder.
  eng::Texture2D& Shot(const std::string& name, int frames) {
    const fs::path png = folder / (name + ".png");
    auto run = RunToys(std::string("--headless --package ") + TOYS_PACKAGE_PATH + " --data " +
                       (folder / name).string() + " --replay " + TOYS_SOURCE_DIR +
                       "/tests/e2e/replays/squishy_first_steps.txt --frames " + std::to_string(frames) +
                       " --screenshot " + png.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("[ERROR"), std::string::npos) << run.output;
    outputs[name] = run.output;
    const std::string bytes = ReadText(png);
    EXPECT_TRUE(images[name].LoadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) << name;
    return images[name];
  }
  // Screen pixels, y up.
  static eng::Color32 At(eng::Texture2D& image, int x, int y) { return eng::Color32(image.GetPixel(x, y)); }
  // The soap is pink: red well above green and blue.
  static bool Soap(eng::Color32 c) { return c.r > 150 && c.r - c.g > 70 && c.r - c.b > 50; }

  fs::path folder;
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
  // preset eyes, on the tray where its wrapper was.
  eng::Texture2D& poured = Shot("poured", 760);
  EXPECT_NE(outputs["poured"].find("步骤流程：所有步骤已完成"), std::string::npos)
      << "the method ran out of steps: " << outputs["poured"];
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

}  // namespace
