// The testers' panel on the built package, opened as the game opens it (the settings
// window's title door): it shows the current level and the saved ad switch, adds typed
// amounts of coins, diamonds, wood and stone, jumps to a level and flips the ad switch,
// each saved at once through the game data.
#include <any>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/Currency.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/gamemanager/BaseGameManagerMediator.h"
#include "screens/gamemanager/GameManagerMediator.h"
#include "screens/gamemanager/GameManagerView.h"
#include "screens/setting/BaseSettingMediator.h"
#include "screens/setting/SettingMediator.h"
#include "screens/setting/SettingView.h"
#include "tests/screens/PageTest.h"
#include "tests/screens/SwitchLook.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/state/EMaterialsType.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using screens_test::SwitchLook;

// Drives the panel through taps and typed characters, then checks one result in up to three
// places: the view, the live GameData and the preferences file. Open() has to run before View() or
// Panel() is of use, since both read whatever page BaseGameManagerMediator::s_view() holds at that
// moment.
class TestPanelScreenTest : public screens_test::PageTest {
 protected:
  // The panel setting sits behind a static function of SettingMediator and so isn't tied to this
  // fixture's life. It is cleared while the base fixture still stands.
  void TearDown() override {
    SettingMediator::SetTestPanel(nullptr);
    PageTest::TearDown();
  }

  // The settings window, then its title's door, each through its opening animation.
  void Open() {
    UIManager::Instance().ShowUI(BaseSettingMediator::s_view(), {}, {}, true);
    // The frames let the opening animation run out before the door is tapped. The second run does
    // the same for the panel itself.
    Frames(0.5, 0.02);
    auto settings = std::dynamic_pointer_cast<SettingView>(BaseSettingMediator::s_view()->view);
    // A failed ASSERT leaves just this helper. The calling test runs on, which is why several
    // tests assert the view again before using it.
    ASSERT_TRUE(settings && settings->m_btn_gm);
    Tap(settings->m_btn_gm.get());
    Frames(0.5, 0.02);
    ASSERT_TRUE(View()) << "the door opens the game's own panel";
  }
  // Gives null when no view is attached or when the page's view is of another class, so it also
  // proves which panel was opened.
  std::shared_ptr<GameManagerView> View() const {
    return std::dynamic_pointer_cast<GameManagerView>(BaseGameManagerMediator::s_view()->view);
  }
  // Hands out an owning pointer. A test that wants to see the mediator die must hold the result
  // weakly.
  std::shared_ptr<GameManagerMediator> Panel() const {
    auto view = View();
    return view ? view->mediator() : nullptr;
  }

  // What a tester does: a tap on the box, then typing.
  void Type(const eng::Ref<eng::InputField>& box, const std::string& characters) {
    ASSERT_TRUE(box);
    // The tap gives the box the focus. Typed characters are fed to the engine's input and not to a
    // box, so without focus they would not reach this one.
    Tap(box.get());
    ASSERT_TRUE(box->isFocused());
    engine->input().Feed(eng::InputEvent::Typed(characters));
    // One frame is run so that the fed event is handled before the caller reads the box.
    engine->RunFrame(0.02);
  }
  // Leaves the box empty and tapped. On a box that is empty already the loop does not run; "500"
  // takes three rounds.
  void Clear(const eng::Ref<eng::InputField>& box) {
    ASSERT_TRUE(box);
    Tap(box.get());
    while (!box->text().empty()) {
      engine->input().Feed(eng::InputEvent::KeyDown(eng::KeyCode::Backspace));
      // Each press is released within the same frame, so the next round counts as a new press and
      // not as a held key.
      engine->input().Feed(eng::InputEvent::KeyUp(eng::KeyCode::Backspace));
      engine->RunFrame(0.02);
    }
  }

  // The preferences file as written so far.
  eng::Prefs OnDisk() const { return eng::Prefs((folder / "persistent" / "prefs.json").string()); }
  // Reads through a new Prefs object built from the file, so a change held in memory alone would
  // not show. Parsing is told not to throw: broken text yields no object, and a default Currency
  // is returned.
  Currency StoredCurrency() const {
    const auto j = nlohmann::json::parse(OnDisk().GetString(BaseGameData::kCurCurrencyKey, "{}"), nullptr, false);
    Currency c;
    if (j.is_object()) {
      // The fallback -1 keeps a field missing from the file apart from a stored 0.
      c.gold = j.value("gold", -1);
      c.diamond = j.value("diamond", -1);
    }
    return c;
  }
};

// Each row is a fresh start: the game data is reset, the preferences are set or removed, and only
// then is the panel opened to show what was read.
TEST_F(TestPanelScreenTest, TheDoorOpensThePanelOverTheSettingsWindowShowingTheLevelAndTheAdSwitch) {
  struct Case {
    int curId;     // stored before the game data's first use; 0: none stored
    int adSwitch;  // likewise; -99: none stored
    const char *level, *ad;
  };
  const Case cases[] = {
      {0, -99, "1", "on"},  // a first start: level 1, ads on
      {7, 0, "7", "off"},
      {12, 1, "12", "on"},
      {3, 2, "3", "off"},  // on only at exactly 1
  };
  for (const Case& c : cases) {
    GameData::ResetForTests();
    // Deleting the key matters as much as setting it, since a level left by an earlier row would
    // otherwise be read as stored.
    if (c.curId) engine->prefs().SetInt("curId", c.curId);
    else engine->prefs().DeleteKey("curId");
    // The marker -99 stands outside the values used in the table, so 0 can be tested as a real
    // stored value.
    if (c.adSwitch != -99) engine->prefs().SetInt(BaseGameData::kAdSwitchKey, c.adSwitch);
    else engine->prefs().DeleteKey(BaseGameData::kAdSwitchKey);
    Open();
    const auto& page = BaseGameManagerMediator::s_view();
    ASSERT_TRUE(page->uiObj && page->uiObj->activeInHierarchy()) << c.level;
    // The panel must hang directly under the high layer.
    EXPECT_EQ(page->uiObj->transform()->parent(), root->GetLayerByIndex(static_cast<int>(UILayer::HighLayer)));
    EXPECT_FLOAT_EQ(page->uiObj->transform()->localScale().x, 1.0f) << "through its opening animation";
    ASSERT_TRUE(page->maskObj && page->maskObj->activeSelf()) << "what is behind is dimmed";
    EXPECT_TRUE(BaseSettingMediator::s_view()->uiObj) << "the settings window stays below it";
    EXPECT_TRUE(AppFacade::Instance()->HasMediator(BaseGameManagerMediator::NameMediator));
    auto view = View();
    ASSERT_TRUE(view->m_InputFieldLevel);
    EXPECT_EQ(view->m_InputFieldLevel->text(), c.level);
    ASSERT_TRUE(view->m_InputFieldLevel->textComponent());
    EXPECT_EQ(view->m_InputFieldLevel->textComponent()->text(), c.level) << "and shows it";
    EXPECT_EQ(SwitchLook(view->m_btn_ad), c.ad) << c.level;
    // Pointers to the four refs are looped over, so the null check and the hint check are written
    // once for all the boxes.
    for (const auto* box : {&view->m_InputFieldCoins, &view->m_InputFieldDiamond, &view->m_InputFieldWood,
                            &view->m_InputFieldStone}) {
      ASSERT_TRUE(*box);
      EXPECT_EQ((*box)->text(), "");
      ASSERT_TRUE((*box)->placeholder());
      EXPECT_TRUE((*box)->placeholder()->enabled()) << "an empty box shows its hint";
    }
    // The panel is closed before the settings window beneath it, and the next row opens both from
    // the start.
    UIManager::Instance().CloseUI(page);
    UIManager::Instance().CloseUI(BaseSettingMediator::s_view());
  }
  // Looked at after the loop, so one such message in any of the four rows fails the test.
  EXPECT_FALSE(console.Contains("can't not find"));
  EXPECT_TRUE(Played().empty()) << "opening the panel makes no sound";
}

// Follows the four amounts from typed text to live data, to disk and to the change events, over
// three taps on one open panel. The totals carry over from row to row.
TEST_F(TestPanelScreenTest, TheAddButtonAddsTheTypedAmountsAndSavesThemAtOnce) {
  GameData& data = GameData::Instance();
  // These starting amounts enter the first row: gold 100 + 500 = 600, diamonds 5 + 20 = 25, wood 4
  // + 7 = 11, and stone 2 - 3 = -1, which is held at 0.
  data.AddCurrency(Currency{100, 5});
  data.SetWoodNumber(4);
  data.SetStoneNumber(2);
  Open();
  auto view = View();
  ASSERT_TRUE(view && view->m_btn_account_up);
  // The recorders are made after the starting amounts are set, so those changes are not counted
  // among the announcements below.
  screens_test::GameRecord currency(BaseGameData::CURRENCY_CHANGE_NOTIFY);
  screens_test::CrossRecord materials(GameData::CHANGE_MATERIALS_NUMBER);

  struct Step {
    const char *coins, *diamond, *wood, *stone;  // typed into the emptied boxes
    int gold, diamonds, woodNumber, stoneNumber;  // then held and saved
  };
  // The second row starts from the first row's totals: gold 600 - 30 = 570 and stone 0 + 8 = 8.
  // The third repeats those totals, because four empty boxes add nothing.
  const Step steps[] = {
      {"500", "20", "7", "-3", 600, 25, 11, 0},  // stone never below 0
      {"-30", "", "", "8", 570, 25, 11, 8},      // a minus takes away; an empty box adds nothing
      {"", "", "", "", 570, 25, 11, 8},
  };
  size_t published = 0;
  for (const Step& s : steps) {
    const std::pair<const eng::Ref<eng::InputField>*, const char*> boxes[] = {
        {&view->m_InputFieldCoins, s.coins}, {&view->m_InputFieldDiamond, s.diamond},
        {&view->m_InputFieldWood, s.wood}, {&view->m_InputFieldStone, s.stone}};
    for (const auto& [box, typed] : boxes) {
      // Whatever an earlier row left in the box goes first, so each tap adds this row's amounts
      // and no others.
      Clear(*box);
      if (*typed) Type(*box, typed);
      EXPECT_EQ((*box)->text(), typed);
    }
    Tap(view->m_btn_account_up.get());
    EXPECT_EQ(data.GetCurCurrency(), (Currency{s.gold, s.diamonds})) << s.coins;
    EXPECT_EQ(StoredCurrency(), (Currency{s.gold, s.diamonds})) << s.coins << ": on disk by the end of the tap";
    EXPECT_EQ(data.WoodNumber(), s.woodNumber) << s.coins;
    EXPECT_EQ(data.StoneNumber(), s.stoneNumber) << s.coins;
    // With -1 as the fallback, the first row's stone total of 0 must really be in the file; a
    // missing key would fail.
    EXPECT_EQ(OnDisk().GetInt("playerWoodNum", -1), s.woodNumber) << s.coins;
    EXPECT_EQ(OnDisk().GetInt("playerStoneNum", -1), s.stoneNumber) << s.coins;
    // Each tap announces the currency once, then wood, then stone.
    ++published;
    // An ASSERT, because back() below needs at least one payload. The count also rises on the
    // third row, so a tap that adds nothing still announces.
    ASSERT_EQ(currency.payloads.size(), published);
    EXPECT_EQ(std::any_cast<Currency>(currency.payloads.back()), (Currency{s.gold, s.diamonds}));
    // Two entries arrive per tap. After the second tap there are four, and its wood and stone are
    // at indexes 2 and 3.
    ASSERT_EQ(materials.payloads.size(), 2 * published);
    EXPECT_EQ(std::any_cast<EMaterialsType>(materials.payloads[2 * published - 2]), EMaterialsType::KWood);
    EXPECT_EQ(std::any_cast<EMaterialsType>(materials.payloads[2 * published - 1]), EMaterialsType::KStone);
  }
  EXPECT_FALSE(console.Contains("[ERROR"));
}

// Bad boxes and good ones are mixed in a single tap: coins and wood can't be read, diamonds and
// stone can, and each box is judged by itself.
TEST_F(TestPanelScreenTest, ABoxWithoutAWholeNumberIsLoggedAndAddsNothingWhileTheOthersStillCount) {
  GameData& data = GameData::Instance();
  Open();
  auto view = View();
  ASSERT_TRUE(view);
  Type(view->m_InputFieldCoins, "-");                // a sign alone
  Type(view->m_InputFieldDiamond, "4x2");            // the box keeps digits only: 42
  // The largest 32-bit int is 2147483647, so this text is all digits and still can't be taken as
  // an amount.
  view->m_InputFieldWood->SetText("9999999999");     // past the 32-bit range
  Type(view->m_InputFieldStone, "3");
  EXPECT_EQ(view->m_InputFieldDiamond->text(), "42");
  Tap(view->m_btn_account_up.get());
  // Diamonds arrive although coins failed, so one unreadable half of the currency does not hold
  // back the other.
  EXPECT_EQ(data.GetCurCurrency(), (Currency{0, 42}));
  EXPECT_EQ(data.WoodNumber(), 0);
  EXPECT_EQ(data.StoneNumber(), 3);
  EXPECT_TRUE(console.Contains("the coins box holds no whole number, nothing of it is added: \"-\""));
  EXPECT_TRUE(console.Contains("the wood box holds no whole number, nothing of it is added: \"9999999999\""));
  EXPECT_FALSE(console.Contains("the stone box"));
  EXPECT_FALSE(console.Contains("the diamond box"));
}

TEST_F(TestPanelScreenTest, TheGoButtonMakesTheTypedLevelCurrentAndAsksForItAgain) {
  struct Case {
    const char* typed;
    int curId;  // -1: unchanged, and nothing asked
  };
  // Levels below 1 are raised to 1, as with 0 and -5. Text without a number leaves the level
  // alone.
  const Case cases[] = {{"7", 7}, {"0", 1}, {"1", 1}, {"-5", 1}, {"250", 250}, {"", -1}, {"-", -1}};
  GameData& data = GameData::Instance();
  Open();
  auto view = View();
  ASSERT_TRUE(view && view->m_btn_level_up);
  for (const Case& c : cases) {
    // 42 is no row's expected result, so an unchanged level can be told from one set by this tap
    // or by the row before.
    data.SetCurId(42);
    // Made anew in each round, so it counts the announcements of this row's tap alone.
    screens_test::GameRecord again("TryAgain");
    Clear(view->m_InputFieldLevel);
    if (*c.typed) Type(view->m_InputFieldLevel, c.typed);
    Tap(view->m_btn_level_up.get());
    const int expected = c.curId == -1 ? 42 : c.curId;
    EXPECT_EQ(data.GetCurId(), expected) << c.typed;
    // Rows that change nothing expect 42 on disk as well, so SetCurId must itself have saved it.
    EXPECT_EQ(OnDisk().GetInt("curId", -1), expected) << c.typed;
    if (c.curId == -1) {
      EXPECT_TRUE(again.payloads.empty()) << c.typed;
      EXPECT_TRUE(console.Contains("the level box holds no whole number")) << c.typed;
    } else {
      ASSERT_EQ(again.payloads.size(), 1u) << c.typed;
      EXPECT_EQ(std::any_cast<int>(again.payloads[0]), 0);
    }
  }
}

TEST_F(TestPanelScreenTest, TheAdSwitchFlipsTheSavedSwitchAndShowsIt) {
  struct Case {
    int stored;
    const char* before;
    int after;
  };
  // Look and flip follow different rules. The switch shows on at exactly 1, while the flip turns 1
  // and 2 to 0, and 0 and -1 to 1. A stored 2 therefore shows off both before and after its first
  // tap.
  const Case cases[] = {{1, "on", 0}, {0, "off", 1}, {-1, "off", 1}, {2, "off", 0}};
  for (const Case& c : cases) {
    // The reset comes before the panel is opened, so the switch is read from the value stored on
    // the next line.
    GameData::ResetForTests();
    engine->prefs().SetInt(BaseGameData::kAdSwitchKey, c.stored);
    Open();
    auto view = View();
    ASSERT_TRUE(view && view->m_btn_ad);
    EXPECT_EQ(SwitchLook(view->m_btn_ad), c.before) << c.stored;
    Tap(view->m_btn_ad.get());
    EXPECT_EQ(GameData::Instance().GetAdSwitch(), c.after) << c.stored;
    // The fallback is -99 because -1 occurs in the table as a stored value.
    EXPECT_EQ(OnDisk().GetInt(BaseGameData::kAdSwitchKey, -99), c.after) << c.stored;
    EXPECT_EQ(SwitchLook(view->m_btn_ad), c.after == 1 ? "on" : "off") << c.stored;
    Tap(view->m_btn_ad.get());
    // After the first tap the value is 0 or 1, so the second tap is a plain toggle.
    EXPECT_EQ(GameData::Instance().GetAdSwitch(), c.after == 1 ? 0 : 1) << c.stored << ", tapped twice";
    EXPECT_EQ(SwitchLook(view->m_btn_ad), c.after == 1 ? "off" : "on") << c.stored << ", tapped twice";
    UIManager::Instance().CloseUI(BaseGameManagerMediator::s_view());
    UIManager::Instance().CloseUI(BaseSettingMediator::s_view());
  }
  EXPECT_TRUE(Played().empty()) << "the switch makes no sound";
}

TEST_F(TestPanelScreenTest, TheCloseButtonClosesThePanelSilentlyAndTheSettingsWindowIsBack) {
  Open();
  auto view = View();
  ASSERT_TRUE(view && view->m_btn_close);
  // Held weakly, so that the test itself doesn't keep the mediator alive and spoil the expired()
  // check.
  std::weak_ptr<GameManagerMediator> panel = Panel();
  Tap(view->m_btn_close.get());
  // The view gives access to the mediator, so this reference is dropped before asking whether the
  // mediator is gone.
  view.reset();
  const auto& page = BaseGameManagerMediator::s_view();
  EXPECT_FALSE(page->uiObj) << "closed and destroyed";
  EXPECT_FALSE(page->maskObj);
  EXPECT_FALSE(AppFacade::Instance()->HasMediator(BaseGameManagerMediator::NameMediator));
  EXPECT_TRUE(panel.expired()) << "nothing keeps the closed panel's mediator";
  EXPECT_TRUE(Played().empty()) << "the close makes no sound";
  ASSERT_TRUE(BaseSettingMediator::s_view()->uiObj);
  EXPECT_TRUE(BaseSettingMediator::s_view()->uiObj->activeInHierarchy()) << "the window below is shown again";

  // Opened again, the panel is built anew from the game data.
  GameData::Instance().SetCurId(9);
  // The settings window was not opened again: its view is fetched from the page that stayed below,
  // and its door is used a second time.
  auto settings = std::dynamic_pointer_cast<SettingView>(BaseSettingMediator::s_view()->view);
  ASSERT_TRUE(settings);
  Tap(settings->m_btn_gm.get());
  ASSERT_TRUE(View());
  // No frames are run after the tap, so the level must be filled in as the panel opens and not at
  // the end of its animation.
  EXPECT_EQ(View()->m_InputFieldLevel->text(), "9");
}

}  // namespace
}  // namespace Kel
