// The real program played from written input: in the ready room the tester taps the level
// screen's gear, then the settings title's hidden door; the test panel opens over the
// window and its ad switch is tapped off. The switch is saved at once, and after a restart
// on the same data folder the start applies it (ads are skipped) and the panel shows it off.
// Every tap is placed from the pages' templates.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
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
using e2e::Box;
using e2e::Layout;
using e2e::ReadText;

class TestPanelReplayTest : public e2e::WrittenInputTest {
 protected:
  TestPanelReplayTest() : WrittenInputTest("testpanel") {}

  // The saved ad switch of the data folder; -99 when none is stored.
  int StoredAdSwitch() const {
    const auto prefs = nlohmann::json::parse(ReadText(folder / "data/prefs.json"), nullptr, false);
    if (!prefs.is_object() || !prefs.contains("int") || !prefs["int"].contains("adSwitch")) return -99;
    return prefs["int"]["adSwitch"].get<int>();
  }
  std::unique_ptr<eng::Texture2D> Shot(const std::string& name) const {
    auto shot = std::make_unique<eng::Texture2D>();
    EXPECT_TRUE(e2e::LoadPng(folder / (name + ".png"), *shot)) << name;
    return shot;
  }
  // The ad switch, off: white left of the middle (the knob), its off colour right of it.
  std::vector<Spot> SwitchOff(const Box& at) const {
    const std::string path = kList + "set_ad/btn_ad";
    return {{"the ad switch's knob, left (off)", at.cx() - 15, at.cy(), kWhite},
            {"the ad switch's pill, right (off)", at.cx() + 12, at.cy(), panel.ImageColour(path + "/kg_ns")}};
  }

  const std::string kList = "center/setting_box/set_list/";
  const eng::Color32 kWhite{255, 255, 255, 255};
  const Layout level{"Level/levelView"};
  const Layout settings{"Setting/settingView"};
  const Layout panel{"GameManager/gameManagerView"};
};

constexpr int kGearAt = 250;  // the loading screen has gone over the ready room by then
constexpr int kOpened = 30;   // frames for a window's opening animation

TEST_F(TestPanelReplayTest, TheHiddenTitleDoorOpensThePanelWhoseAdSwitchIsSavedAndAppliedAtTheNextStart) {
  const Box gear = level.Where("topleft/btn_set");
  const Box door = settings.Where("center/img_title_setting/btn_gm");
  const Box ad = panel.Where(kList + "set_ad/btn_ad");
  for (const Box& b : {gear, door, ad}) ASSERT_GT(b.x1, b.x0);

  // Gear, the title's door, the ad switch.
  const int doorAt = kGearAt + kOpened, adAt = doorAt + kOpened;
  auto first = Play("first", TapLines(kGearAt, gear) + TapLines(doorAt, door) + TapLines(adAt, ad), adAt + 20);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string& out = first.output;
  const size_t settingsAt = out.find("OnRegister GameMediator:SettingMediator");
  const size_t panelAt = out.find("OnRegister GameMediator:GameManagerMediator");
  ASSERT_NE(settingsAt, std::string::npos) << out;
  ASSERT_NE(panelAt, std::string::npos) << "the door opened the panel\n" << out;
  EXPECT_LT(settingsAt, panelAt);
  EXPECT_NE(out.find("开关管理 跳过广告状态 :    关闭"), std::string::npos) << "ads are on at a first start\n" << out;
  EXPECT_EQ(out.find("[ERROR"), std::string::npos) << out;
  EXPECT_EQ(out.find("can't not find"), std::string::npos) << out;
  EXPECT_EQ(StoredAdSwitch(), 0) << ReadText(folder / "data/prefs.json");

  // The panel over the window, at its template's places and colours, the switch now off.
  const auto shotFile = Shot("first");
  const eng::Texture2D& shot = *shotFile;
  const Box title = panel.Where("center/img_title_setting");
  const Box box = panel.Where("center/setting_box");
  const Box line = panel.Where("center/setting_box/setting_line");
  const Box add = panel.Where("center/setting_box/btn_account_up");
  const Box go = panel.Where("center/setting_box/btn_level_up");
  const Box coins = panel.Where(kList + "set_coins/btn_bgm/InputFieldCoins");
  const Box coinBadge = panel.Where(kList + "set_coins/img_bgm");
  const Box close = panel.Where("center/img_title_setting/btn_close");
  std::vector<Spot> spots = {
      {"the title ribbon, left of its spanner (center/img_title_setting)", title.x0 + 30, title.cy(),
       panel.ImageColour("center/img_title_setting")},
      {"the panel beside its divider (center/setting_box)", box.x0 + 20, line.cy(), panel.ImageColour("center/setting_box")},
      {"the coins badge", coinBadge.cx(), coinBadge.y0 + 6, panel.ImageColour(kList + "set_coins/img_bgm")},
      {"the coins box's face, right of its hint", coins.x1 - 16, coins.cy(),
       panel.ImageColour(kList + "set_coins/btn_bgm/InputFieldCoins/img_field")},
      {"the add button, left of its caption", add.x0 + 24, add.cy(), panel.ImageColour("center/setting_box/btn_account_up")},
      {"the go button, above its caption", go.cx(), go.y1 - 8, panel.ImageColour("center/setting_box/btn_level_up")},
      {"the close button's rim", close.cx(), close.y0 + 8, kWhite},
      {"the close button's cross", close.cx(), close.cy(),
       panel.ImageColour("center/img_title_setting/btn_close/img_close")},
  };
  for (const Spot& s : SwitchOff(ad)) spots.push_back(s);
  ExpectSpots(shot, spots, "first");
  const eng::Color32 dimmed(shot.GetPixel(int(gear.x0 + 14), int(gear.cy())));
  EXPECT_LT(dimmed.r, 200) << "the room behind is dimmed: " << dimmed.ToString();

  // The restart: the start skips ads now, and the panel opened again shows the switch off.
  auto second = Play("second", TapLines(kGearAt, gear) + TapLines(doorAt, door), doorAt + kOpened + 10);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_NE(second.output.find("开关管理 跳过广告状态 :    开启"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("OnRegister GameMediator:GameManagerMediator"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("[ERROR"), std::string::npos) << second.output;
  EXPECT_EQ(StoredAdSwitch(), 0) << "opening the panel changes nothing";
  ExpectSpots(*Shot("second"), SwitchOff(ad), "second");
}

}  // namespace
