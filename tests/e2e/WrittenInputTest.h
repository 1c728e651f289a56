#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/FolderTest.h"
#include "tests/e2e/RunToys.h"
#include "tests/e2e/TemplateLayout.h"

namespace e2e {

// The real program played from input the test writes, headless over the data folder
// folder/data, and its screen checked at spots placed from the pages' templates.
class WrittenInputTest : public FolderTest {
 protected:
  using FolderTest::FolderTest;

  // A tap of finger 0: down at `frame`, up four frames later.
  static std::string TapLines(int frame, const Box& on) {
    std::ostringstream lines;
    lines << frame << " 0 began " << std::lround(on.cx()) << " " << std::lround(on.cy()) << "\n"
          << frame + 4 << " 0 ended " << std::lround(on.cx()) << " " << std::lround(on.cy()) << "\n";
    return lines.str();
  }
  // The input written as folder/<name>.txt, for --replay.
  std::filesystem::path WriteInput(const std::string& name, const std::string& input) const {
    const std::filesystem::path file = folder / (name + ".txt");
    std::ofstream(file) << "# frame touch phase x y\n" << input;
    return file;
  }
  // The run of `frames` frames on the input; the last screen in folder/<name>.png.
  RunResult Play(const std::string& name, const std::string& input, int frames) const {
    return RunToys(Headless(folder / "data") + " --replay " + WriteInput(name, input).string() + " --frames " +
                   std::to_string(frames) + " --screenshot " + (folder / (name + ".png")).string());
  }

  static bool Near(eng::Color32 a, eng::Color32 b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
  }
  // A screen pixel (y up) that must show the colour.
  struct Spot {
    std::string what;
    double x, y;
    eng::Color32 colour;
  };
  static void ExpectSpots(const eng::Texture2D& shot, const std::vector<Spot>& spots, const std::string& run) {
    for (const Spot& s : spots) {
      const eng::Color32 seen(shot.GetPixel(int(s.x), int(s.y)));
      EXPECT_TRUE(Near(seen, s.colour)) << run << ": " << s.what << " at " << s.x << "," << s.y << ": "
                                        << seen.ToString() << " wanted " << s.colour.ToString();
    }
  }
};

}  // namespace e2e
