// The real program played from written input: in the ready room the player taps the level
// screen's gear, the settings window opens, the sound-effects switch is tapped and the
// window closed. After a restart on the same data folder the switch is still off, and the
// game starts with sound effects off. Every tap is placed from the pages' templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/e2e/RunToys.h"
#include "tests/e2e/TemplateLayout.h"
#include "tests/e2e/WrittenInputTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using e2e::Box;
using e2e::Layout;
using e2e::ReadText;
using e2e::RunToys;

class SettingsReplayTest : public e2e::WrittenInputTest {
 protected:
  SettingsReplayTest() : WrittenInputTest("settings") {}

  // Play's run in an offscreen window whose sound goes to a file: what the player hears, as
  // interleaved float samples (two channels). Empty when there is no window or no sound
  // device here.
  std::vector<float> PlayHeard(const std::string& name, const std::string& input, int frames) {
    const fs::path replay = WriteInput(name, input);
    const fs::path mix = folder / (name + ".raw");
    heard = RunToys("--package " + std::string(TOYS_PACKAGE_PATH) + " --data " + (folder / "data").string() +
                        " --replay " + replay.string() + " --frames " + std::to_string(frames),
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

  e2e::RunResult heard;
  const Layout level{"Level/levelView"};
  const Layout settings{"Setting/settingView"};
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
  ASSERT_TRUE(e2e::LoadPng(folder / "first.png", closed));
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
  ASSERT_TRUE(e2e::LoadPng(folder / "second.png", open));
  auto pixel = [&](double x, double y) { return eng::Color32(open.GetPixel(int(x), int(y))); };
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
  ExpectSpots(open, spots, "second");
  const eng::Color32 dimmed = pixel(gear.x0 + 14, gear.cy());
  EXPECT_LT(dimmed.r, 200) << "the room behind the window is dimmed: " << dimmed.ToString();
}

// The loudest the music alone comes to (it is mixed well below the effects), and what counts
// as silence.
constexpr float kMusicCeiling = 0.3f;
constexpr float kSilence = 0.01f;
constexpr size_t kSamplesPerSecond = 48000 * 2;  // the device the window asks for

// Separate stretches above `level`; stretches closer than `gap` samples count as one.
int Bursts(const std::vector<float>& mix, float level, size_t gap) {
  int bursts = 0;
  size_t last = 0;
  for (size_t i = 0; i < mix.size(); ++i)
    if (std::fabs(mix[i]) > level) {
      if (bursts == 0 || i - last > gap) ++bursts;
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
  e2e::WriteReturningPlayer(folder / "data");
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
  // The device plays in real time while a loaded machine may run the frames slower: the
  // sounds of one tap lie within a few frames, whatever a frame lasts; the switches come
  // 30 frames later.
  const size_t perFrame = first.size() / size_t(end);
  EXPECT_EQ(Bursts(first, kMusicCeiling + 0.1f, std::max(kSamplesPerSecond / 5, 10 * perFrame)), 1)
      << "only the gear is heard above the music";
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
