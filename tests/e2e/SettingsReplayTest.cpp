// The real program played from written input: in the ready room the player taps the level
// screen's gear, the settings window opens, the sound-effects switch is tapped and the
// window closed. After a restart on the same data folder the switch is still off, and the
// game starts with sound effects off. Every tap is placed from the pages' templates.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/RunToys.h"
#include "tests/e2e/TemplateLayout.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using e2e::Box;
using e2e::Layout;
using e2e::ReadText;
using e2e::RunToys;

class SettingsReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("toys-settings-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // A tap of finger 0: down at `frame`, up four frames later.
  static std::string TapLines(int frame, const Box& on) {
    std::ostringstream lines;
    lines << frame << " 0 began " << std::lround(on.cx()) << " " << std::lround(on.cy()) << "\n"
          << frame + 4 << " 0 ended " << std::lround(on.cx()) << " " << std::lround(on.cy()) << "\n";
    return lines.str();
  }
  e2e::RunResult Play(const std::string& name, const std::string& input, int frames) {
    std::ofstream(folder / (name + ".txt")) << "# frame touch phase x y\n" << input;
    return RunToys(std::string("--headless --package ") + TOYS_PACKAGE_PATH + " --data " + (folder / "data").string() +
                   " --replay " + (folder / (name + ".txt")).string() + " --frames " + std::to_string(frames) +
                   " --screenshot " + (folder / (name + ".png")).string());
  }
  // The same in an offscreen window whose sound goes to a file: what the player hears, as
  // interleaved float samples (two channels). Empty when there is no window or no sound
  // device here.
  std::vector<float> PlayHeard(const std::string& name, const std::string& input, int frames) {
    std::ofstream(folder / (name + ".txt")) << "# frame touch phase x y\n" << input;
    const fs::path mix = folder / (name + ".raw");
    heard = RunToys("--package " + std::string(TOYS_PACKAGE_PATH) + " --data " + (folder / "data").string() +
                        " --replay " + (folder / (name + ".txt")).string() + " --frames " + std::to_string(frames),
                    "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + mix.string());
    EXPECT_EQ(heard.exitCode, 0) << heard.output;
    const std::string bytes = ReadText(mix);
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }
  bool NoWindowOrSound() const {
    for (const char* why : {"no display", "cannot open a window", "no sound device"})
      if (heard.output.find(why) != std::string::npos) return true;
    return false;
  }

  // The stored preference record of the data folder.
  Json StoredPreference() {
    const Json prefs = Json::parse(ReadText(folder / "data/prefs.json"), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("string") || !prefs["string"].contains("localPreference")) return Json();
    return Json::parse(prefs["string"]["localPreference"].get<std::string>(), nullptr, false);
  }
  static bool Near(eng::Color32 a, eng::Color32 b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 8; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
  }

  e2e::RunResult heard;
  const Layout level{"Level/levelView"};
  const Layout settings{"Setting/settingView"};
  fs::path folder;
};

constexpr int kGearAt = 250;  // the loading screen has gone over the ready room by then
constexpr int kOpened = 30;   // frames for the window's opening animation

TEST_F(SettingsReplayTest, ASwitchTappedInTheSettingsWindowHoldsAfterARestart) {
  const std::string list = "center/setting_box/set_list/";
  const Box gear = level.Where("topleft/btn_set");
  const Box music = settings.Where(list + "set_bgm/btn_bgm");
  const Box sound = settings.Where(list + "set_sound/btn_sound");
  const Box vibration = settings.Where(list + "set_zd/btn_zd");
  const Box close = settings.Where("center/img_title_setting/btn_close");
  ASSERT_GT(gear.x1, gear.x0);
  ASSERT_GT(sound.x1, sound.x0);
  ASSERT_GT(close.x1, close.x0);

  // Gear, sound-effects switch, close.
  const int switchAt = kGearAt + kOpened, closeAt = switchAt + 20;
  auto first = Play("first", TapLines(kGearAt, gear) + TapLines(switchAt, sound) + TapLines(closeAt, close), closeAt + 30);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string& out = first.output;
  for (const char* line : {"OnRegister GameMediator:SettingMediator", "Remove GameMediator:SettingMediator"})
    EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;
  // The gear's sound is found; that it is heard, and not once switched off, is told by the
  // sound device below.
  EXPECT_EQ(out.find("未找到"), std::string::npos) << out;
  EXPECT_LT(out.find("OnRegister GameMediator:SettingMediator"), out.find("Remove GameMediator:SettingMediator"));
  EXPECT_EQ(out.find("[ERROR"), std::string::npos) << out;
  const Json stored = StoredPreference();
  ASSERT_TRUE(stored.is_object()) << ReadText(folder / "data/prefs.json");
  EXPECT_EQ(stored.value("fxSound", -1.0), 0.0);
  EXPECT_EQ(stored.value("bgSound", -1.0), 1.0);
  EXPECT_EQ(stored.value("viberate", false), true);

  eng::Texture2D closed;
  const std::string closedBytes = ReadText(folder / "first.png");
  ASSERT_TRUE(closed.LoadImage(reinterpret_cast<const uint8_t*>(closedBytes.data()), closedBytes.size()));
  const eng::Color32 white{255, 255, 255, 255};
  const eng::Color32 atGear(closed.GetPixel(int(gear.x0 + 14), int(gear.cy())));
  EXPECT_TRUE(Near(atGear, white)) << "the room is no longer dimmed: " << atGear.ToString();
  const Box title = settings.Where("center/img_title_setting");
  const eng::Color32 atTitle(closed.GetPixel(int(title.x0 + 40), int(title.cy())));
  EXPECT_FALSE(Near(atTitle, settings.ImageColour("center/img_title_setting"))) << "the window is gone";

  // The restart: the gear again, and a look at the window.
  auto second = Play("second", TapLines(kGearAt, gear), kGearAt + kOpened + 20);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("OnRegister GameMediator:SettingMediator"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("未找到"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("[ERROR"), std::string::npos) << second.output;

  eng::Texture2D open;
  const std::string openBytes = ReadText(folder / "second.png");
  ASSERT_TRUE(open.LoadImage(reinterpret_cast<const uint8_t*>(openBytes.data()), openBytes.size()));
  auto pixel = [&](double x, double y) { return eng::Color32(open.GetPixel(int(x), int(y))); };
  struct Spot {
    std::string what;
    double x, y;
    eng::Color32 colour;
  };
  const Box box = settings.Where("center/setting_box");
  const Box line = settings.Where("center/setting_box/setting_line");
  // A switch that is on is its on-colour left of the knob and white right of the middle;
  // one that is off is white left of the middle (the knob) and its off-colour right of it.
  auto switchSpots = [&](const std::string& what, const Box& at, const std::string& path, bool on) {
    const eng::Color32 onColour = settings.ImageColour(path + "/kg_s"), offColour = settings.ImageColour(path + "/kg_ns");
    return std::vector<Spot>{{what + " left of the middle", at.cx() - 15, at.cy(), on ? onColour : white},
                             {what + " right of the middle", at.cx() + 12, at.cy(), on ? white : offColour}};
  };
  std::vector<Spot> spots = {
      {"the title ribbon, left of its gear (center/img_title_setting)", title.x0 + 40, title.cy(),
       settings.ImageColour("center/img_title_setting")},
      {"the window's panel above its divider (center/setting_box)", box.cx(), line.cy() + 14,
       settings.ImageColour("center/setting_box")},
      {"the close button's rim (center/img_title_setting/btn_close)", close.cx(), close.y0 + 8, white},
      {"the close button's cross", close.cx(), close.cy(),
       settings.ImageColour("center/img_title_setting/btn_close/img_close")},
  };
  for (auto more : {switchSpots("music on", music, list + "set_bgm/btn_bgm", true),
                    switchSpots("sound effects off", sound, list + "set_sound/btn_sound", false),
                    switchSpots("vibration on", vibration, list + "set_zd/btn_zd", true)})
    spots.insert(spots.end(), more.begin(), more.end());
  for (const Spot& s : spots)
    EXPECT_TRUE(Near(pixel(s.x, s.y), s.colour)) << s.what << " at " << s.x << "," << s.y << ": "
                                                 << pixel(s.x, s.y).ToString() << " wanted " << s.colour.ToString();
  const eng::Color32 dimmed = pixel(gear.x0 + 14, gear.cy());
  EXPECT_LT(dimmed.r, 200) << "the room behind the window is dimmed: " << dimmed.ToString();
}

// The loudest the music alone comes to (it is mixed well below the effects), and what counts
// as silence.
constexpr float kMusicCeiling = 0.3f;
constexpr float kSilence = 0.01f;
constexpr size_t kSamplesPerSecond = 48000 * 2;  // the device the window asks for

// Separate stretches above `level`, closer than a fifth of a second counting as one.
int Bursts(const std::vector<float>& mix, float level) {
  int bursts = 0;
  size_t last = 0;
  for (size_t i = 0; i < mix.size(); ++i)
    if (std::fabs(mix[i]) > level) {
      if (bursts == 0 || i - last > kSamplesPerSecond / 5) ++bursts;
      last = i;
    }
  return bursts;
}

float Peak(const std::vector<float>& mix, size_t from = 0, size_t to = SIZE_MAX) {
  float peak = 0;
  for (size_t i = from; i < std::min(to, mix.size()); ++i) peak = std::max(peak, std::fabs(mix[i]));
  return peak;
}

size_t FirstAbove(const std::vector<float>& mix, float level) {
  for (size_t i = 0; i < mix.size(); ++i)
    if (std::fabs(mix[i]) > level) return i;
  return mix.size();
}

TEST_F(SettingsReplayTest, TheGearIsHeardOverTheMusicAndTheSwitchesSilenceBoth) {
  const std::string list = "center/setting_box/set_list/";
  const Box gear = level.Where("topleft/btn_set");
  const Box music = settings.Where(list + "set_bgm/btn_bgm");
  const Box sound = settings.Where(list + "set_sound/btn_sound");
  ASSERT_GT(music.x1, music.x0);

  // A returning player, whose room waits for the start button: no method starts by itself,
  // with sounds of its own.
  fs::create_directories(folder / "data");
  std::ofstream(folder / "data" / "prefs.json")
      << R"({"float": {}, "int": {"playerLevel": 2}, "string": {"PLAYER_PREFS_VERSION": "1.0.0"}})";
  // The gear's click over the music; sound effects off (their switch clicks only when it
  // turns them on); the music off (its switch's click is an effect, so not heard either).
  const int soundAt = kGearAt + kOpened, musicAt = soundAt + 20, end = musicAt + 60;
  const std::vector<float> first =
      PlayHeard("heard", TapLines(kGearAt, gear) + TapLines(soundAt, sound) + TapLines(musicAt, music), end);
  if (NoWindowOrSound()) GTEST_SKIP() << "no offscreen window or sound device here: " << heard.output;
  ASSERT_GT(first.size(), 3 * kSamplesPerSecond) << heard.output;
  const size_t click = FirstAbove(first, kMusicCeiling + 0.1f), beforeClick = kSamplesPerSecond / 10;
  ASSERT_GT(click, beforeClick);
  EXPECT_GT(Peak(first, 0, click - beforeClick), kSilence) << "the music plays before the gear is tapped";
  EXPECT_LT(Peak(first), 0.999f) << "nothing clips";
  EXPECT_EQ(Bursts(first, kMusicCeiling + 0.1f), 1) << "only the gear is heard above the music";
  EXPECT_LT(Peak(first, first.size() - kSamplesPerSecond / 3), kSilence) << "the music is off at the end";
  const Json stored = StoredPreference();
  EXPECT_EQ(stored.value("fxSound", -1.0), 0.0);
  EXPECT_EQ(stored.value("bgSound", -1.0), 0.0);

  // After a restart both stay off: the gear makes no sound and there is no music.
  const std::vector<float> second = PlayHeard("quiet", TapLines(kGearAt, gear), kGearAt + 20);
  ASSERT_GT(second.size(), 3 * kSamplesPerSecond) << heard.output;
  EXPECT_LT(Peak(second), kSilence);
}

}  // namespace
