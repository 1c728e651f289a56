// The settings window on the built package, with the game manager that applies the
// player's preferences: each switch changes the saved record, the sound manager and the
// vibration at once, the close button closes the window, and the record outlives a
// restart.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/LocalPreferenceData.h"
#include "core/sound/SoundMgr.h"
#include "core/vibration/ShakeMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "pkg/haptics/Haptics.h"
#include "screens/flow/GameManager.h"
#include "screens/flow/GlobalBehaviourManger.h"
#include "screens/gamemanager/BaseGameManagerMediator.h"
#include "screens/setting/BaseSettingMediator.h"
#include "screens/setting/SettingMediator.h"
#include "screens/setting/SettingView.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/screens/SwitchLook.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

using screens_test::SwitchLook;

// The preference record as the game stores it.
constexpr const char* kHalfMusicRecord = R"({"viberate":true,"bgSound":0.5,"fxSound":1.0})";

class SettingScreenTest : public screens_test::ScreensTest {
 protected:
  // Music starts at 0.5, neither off nor full, so a switch that goes off and on again can be seen
  // to end at 1.0 and not at its old value.
  void SetUp() override { StartGame(kHalfMusicRecord); }
  // The sound providers capture this fixture and the test panel is static, so both are cleared
  // before the fixture goes away.
  void TearDown() override {
    SettingMediator::SetTestPanel(nullptr);
    SoundMgr::ResetProviders();
  }

  // What the start of the game does before the window can open: the package, the game
  // manager, then the game data, whose first use announces the stored record (`record`
  // is stored first unless empty). Sound effects are clips of any name, listed by name.
  void StartGame(const std::string& record) {
    engine->platform().screen().SetResolution(750, 1334, true);
    OpenPackage();
    SoundAssets sounds;
    // Makes a clip for whatever name is asked for. The Ref is built from a raw pointer, so the
    // owning pointer is stored in `clips` to keep the clip alive after the lambda returns.
    sounds.bundleAsset = [this](const std::string& name) -> eng::Ref<eng::Object> {
      // 6000 samples at 100 per second make 60 seconds, far longer than the frames a test runs.
      auto clip = eng::AudioClip::Create(name, 60 * 100, 1, 100);  // a minute: still listed when looked at
      clips.push_back(clip);
      return eng::Ref<eng::Object>(clip.get());
    };
    effect = eng::GameObject::CreateDetached("soundEffect");
    // Copies of the template must not start playing by themselves when they are created.
    effect->AddComponent<eng::AudioSource>()->SetPlayOnAwake(false);
    sounds.effectTemplate = [this] { return eng::Ref<eng::GameObject>(effect.get()); };
    SoundMgr::SetAssets(sounds);
    // Nothing is reused: each effect is a fresh copy of the template, destroyed when given back,
    // so a played clip isn't overwritten by a later one.
    SoundMgr::SetEffectPool({[](eng::GameObject* t) { return eng::GameObject::Instantiate(t); },
                             [](eng::GameObject* g) { eng::Object::Destroy(g); }});
    // A failed ASSERT leaves just this function. When called from SetUp, gtest then skips the test
    // body; when called through Restart, the test goes on.
    ASSERT_NE(SoundMgr::Instance(), nullptr);
    ASSERT_TRUE(GlobalBehaviourManger::Instance().AddGlobalMeditor<GameManager>(false));
    if (!record.empty()) engine->prefs().SetString(BaseGameData::kLocalPreferenceKey, record);
    // Called for its effect alone. Placed before the game manager is added, the announcement would
    // come too early for the manager to apply the record.
    GameData::Instance();
  }

  // The program stops without a word (no quit) and starts again on the same data folder.
  void Restart() {
    // The order matters: providers and screen services are let go while the old engine still
    // exists, and the old engine is destroyed before a new one opens the same folder.
    SoundMgr::ResetProviders();
    screens_test::ResetScreenServices();
    engine.reset();
    engine = test_support::StartEngine(clock, folder);
    // The empty record leaves the stored preferences alone, so the game starts from what the
    // previous run wrote.
    StartGame("");
  }

  // The window as the level screen opens it, through its opening animation.
  void Open() {
    UIManager::Instance().ShowUI(BaseSettingMediator::s_view(), {}, {}, true);
    Frames(0.5);
  }
  std::shared_ptr<SettingView> View() const {
    return std::dynamic_pointer_cast<SettingView>(BaseSettingMediator::s_view()->view);
  }
  std::shared_ptr<SettingMediator> Screen() const {
    // Null when no window has a view, so callers can ask at any time.
    auto view = View();
    return view ? view->mediator() : nullptr;
  }

  // A finger's tap on the middle of an element.
  void Tap(const eng::Component* element) {
    ASSERT_TRUE(element && element->gameObject()->activeInHierarchy());
    const eng::Rect r = eng::RectTransformUtility::ScreenBounds(eng::RectTransform::Of(element->gameObject()));
    // Press and release are fed in separate frames, as a real finger would arrive. The touch goes
    // through the engine's input at a screen position and doesn't call the button directly, so the
    // element must really be reachable there.
    for (eng::TouchPhase phase : {eng::TouchPhase::Began, eng::TouchPhase::Ended}) {
      engine->input().Feed(eng::InputEvent::TouchEvent(0, phase, r.center().x, r.center().y));
      engine->RunFrame(1.0 / 60);
    }
  }

  // The record in the preferences file on disk, as written so far.
  nlohmann::json StoredRecord() const {
    // A second Prefs object reads the file afresh, so a change held just in the engine's memory
    // doesn't count as saved. A missing key gives JSON null and broken text a discarded value,
    // with no exception; neither is an object.
    eng::Prefs onDisk((folder / "persistent" / "prefs.json").string());
    return nlohmann::json::parse(onDisk.GetString(BaseGameData::kLocalPreferenceKey, "null"), nullptr, false);
  }

  // The clips of the sound effects played so far, in order.
  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    // Entries that are gone or have no clip are skipped, so the result holds just effects that can
    // be named.
    for (const auto& fx : SoundMgr::Instance()->soundEffects())
      if (fx)
        if (auto* source = fx->GetComponent<eng::AudioSource>(); source && source->clip())
          names.push_back(source->clip()->name());
    return names;
  }

  // Judged by the mute flag, not by the volume.
  static bool MusicPlays() { return !SoundMgr::Instance()->musicChannel()->mute(); }
  static bool EffectsPlay() { return SoundMgr::Instance()->effectsOn(); }
  // Each call also checks that the haptics package agrees with ShakeMgr, so a mismatch fails the
  // test whatever value is returned.
  static bool Vibrates() {
    const bool shake = ShakeMgr::Instance()->isShake;
    EXPECT_EQ(pkg::haptics::Haptics::enabled(), shake) << "the game's own vibrations follow the switch";
    return shake;
  }

  // The template is created detached, and the provider hands out a Ref made from its raw pointer,
  // so this member is what keeps it alive.
  std::shared_ptr<eng::GameObject> effect;
  std::vector<std::shared_ptr<eng::AudioClip>> clips;
};

TEST_F(SettingScreenTest, TheWindowOpensOverTheScreensWithItsSwitchesShowingTheSavedRecord) {
  struct Case {
    const char* record;  // stored before the game data's first use; empty: none stored
    const char *music, *sound, *vibration;
  };
  const Case cases[] = {
      {kHalfMusicRecord, "on", "on", "on"},
      {"", "on", "on", "on"},  // a first start: everything on
      {R"({"viberate":false,"bgSound":0,"fxSound":0})", "off", "off", "off"},
      // Music below 0 is muted by the game (and turned on by a tap): it shows off.
      {R"({"viberate":true,"bgSound":-1,"fxSound":2})", "off", "on", "on"},
  };
  for (const Case& c : cases) {
    // SetUp has already loaded a record; without this reset the game data would keep it and ignore
    // the one stored below.
    GameData::ResetForTests();
    if (*c.record) engine->prefs().SetString(BaseGameData::kLocalPreferenceKey, c.record);
    else engine->prefs().DeleteKey(BaseGameData::kLocalPreferenceKey);
    GameData::Instance();
    // Not done through Open(), which would run the animation to its end before the starting scale
    // could be checked.
    UIManager::Instance().ShowUI(BaseSettingMediator::s_view(), {}, {}, true);
    const auto& page = BaseSettingMediator::s_view();
    ASSERT_TRUE(page->uiObj) << c.record;
    EXPECT_LT(page->uiObj->transform()->localScale().x, 0.5f) << "it opens with its animation";
    Frames(0.5);
    EXPECT_FLOAT_EQ(page->uiObj->transform()->localScale().x, 1.0f);
    EXPECT_EQ(page->uiObj->transform()->parent(), root->GetLayerByIndex(static_cast<int>(UILayer::HighLayer)));
    ASSERT_TRUE(page->maskObj) << "the room behind is dimmed";
    EXPECT_TRUE(page->maskObj->activeSelf());
    auto view = View();
    ASSERT_TRUE(view);
    EXPECT_EQ(SwitchLook(view->m_btn_bgm), c.music) << c.record;
    EXPECT_EQ(SwitchLook(view->m_btn_sound), c.sound) << c.record;
    EXPECT_EQ(SwitchLook(view->m_btn_zd), c.vibration) << c.record;
    // Compares pointers: the mediator works on the same object as the game, so a switch changes
    // the game's preferences without copying back.
    EXPECT_EQ(Screen()->m_localPreferenceData, GameData::Instance().GetLocalPreference()) << "the game's record, not a copy";
    UIManager::Instance().CloseUI(page);
  }
  // Checked once after the loop, so it covers the openings of all the cases.
  EXPECT_FALSE(console.Contains("can't not find"));
}

TEST_F(SettingScreenTest, EachSwitchFlipsThePreferenceTheSoundManagerAndTheVibrationAtOnce) {
  // One row for each switch: which button to tap, which field it changes and how to see the
  // effect. Pointers to members let the same loop body serve all three.
  struct Switch {
    const char* name;
    eng::Ref<eng::Button> SettingView::*button;
    double LocalPreferenceData::*sound;  // null: the vibration flag
    bool (*applied)();
  };
  const Switch switches[] = {
      {"music", &SettingView::m_btn_bgm, &LocalPreferenceData::bgSound, &SettingScreenTest::MusicPlays},
      {"sound effects", &SettingView::m_btn_sound, &LocalPreferenceData::fxSound, &SettingScreenTest::EffectsPlay},
      {"vibration", &SettingView::m_btn_zd, nullptr, &SettingScreenTest::Vibrates},
  };
  Open();
  // Held for the whole test, both to read the fields and to prove at the end that the record was
  // never swapped for another.
  const std::shared_ptr<LocalPreferenceData> record = GameData::Instance().GetLocalPreference();
  for (const Switch& s : switches) {
    // Puts volumes and the vibration flag on one scale: 0.0 is off, and a flag that is on counts
    // as 1.0.
    auto state = [&] {
      return s.sound ? (*record).*s.sound : (record->viberate ? 1.0 : 0.0);
    };
    auto stored = [&]() -> double {
      const nlohmann::json j = StoredRecord();
      // The field pointer chooses the key: bgSound if it matches, fxSound for another non-null
      // pointer, and the vibration flag for null.
      const char* key = s.sound == &LocalPreferenceData::bgSound ? "bgSound" : s.sound ? "fxSound" : "viberate";
      // -99 equals neither 0.0 nor 1.0, so a record that was never written fails both checks
      // below.
      if (!j.is_object() || !j.contains(key)) return -99;
      return j[key].is_boolean() ? (j[key].get<bool>() ? 1.0 : 0.0) : j[key].get<double>();
    };
    auto view = View();
    ASSERT_TRUE(view) << s.name;
    // Not compared with 1.0, because the music starts at 0.5.
    EXPECT_NE(state(), 0.0) << s.name << " starts on";
    EXPECT_TRUE(s.applied()) << s.name;
    Tap(((*view).*s.button).get());
    EXPECT_EQ(state(), 0.0) << s.name;
    // No extra frame runs between the tap and this read, so a save put off until later would fail
    // here.
    EXPECT_EQ(stored(), 0.0) << s.name << ": saved by the end of the tap's frame";
    EXPECT_FALSE(s.applied()) << s.name;
    EXPECT_EQ(SwitchLook((*view).*s.button), "off") << s.name;
    Tap(((*view).*s.button).get());
    EXPECT_EQ(state(), 1.0) << s.name << " (music from 0.5: off, then fully on)";
    EXPECT_EQ(stored(), 1.0) << s.name;
    EXPECT_TRUE(s.applied()) << s.name;
    EXPECT_EQ(SwitchLook((*view).*s.button), "on") << s.name;
  }
  EXPECT_EQ(GameData::Instance().GetLocalPreference(), record) << "changed in place";
}

TEST_F(SettingScreenTest, TheClickIsHeardAfterEachTapButNotWhenSoundEffectsTurnOff) {
  Open();
  auto view = View();
  ASSERT_TRUE(view);
  Tap(view->m_btn_bgm.get());
  EXPECT_EQ(Played(), std::vector<std::string>{"button"});
  // The preference is applied before the click is requested, so the tap that turns effects off is
  // silent and the one that turns them on is heard. Over the four taps the list has 1, 1, 1 and
  // then 2 entries.
  Tap(view->m_btn_sound.get());
  EXPECT_EQ(Played(), std::vector<std::string>{"button"}) << "switched off before the click";
  Tap(view->m_btn_zd.get());
  EXPECT_EQ(Played(), std::vector<std::string>{"button"}) << "no effects now";
  Tap(view->m_btn_sound.get());
  EXPECT_EQ(Played(), (std::vector<std::string>{"button", "button"})) << "switched on before the click";
}

TEST_F(SettingScreenTest, TheCloseButtonClosesTheWindowAndTheNextOneStartsFromTheSavedRecord) {
  Open();
  auto view = View();
  ASSERT_TRUE(view);
  Tap(view->m_btn_zd.get());
  // A weak pointer, so the test itself doesn't keep the mediator alive.
  std::weak_ptr<SettingMediator> first = Screen();
  Tap(view->m_btn_close.get());
  const auto& page = BaseSettingMediator::s_view();
  EXPECT_FALSE(page->uiObj) << "closed and destroyed";
  EXPECT_FALSE(page->maskObj);
  EXPECT_FALSE(AppFacade::Instance()->HasMediator(BaseSettingMediator::NameMediator));
  // `view` is still held here, so this also shows that the old view doesn't keep its mediator
  // after the close.
  EXPECT_TRUE(first.expired()) << "nothing keeps the closed window's mediator";
  EXPECT_FALSE(UIManager::Instance().IsCached(page->PageName()));
  EXPECT_EQ(Played(), (std::vector<std::string>{"button", "button"})) << "the switch's click, then the close's";
  EXPECT_FALSE(GameData::Instance().GetLocalPreference()->viberate) << "a close keeps what was switched";

  Open();
  // The old pointer belongs to the destroyed window, so the view has to be fetched again.
  view = View();
  ASSERT_TRUE(view);
  EXPECT_EQ(SwitchLook(view->m_btn_zd), "off");
  EXPECT_EQ(SwitchLook(view->m_btn_bgm), "on");
  EXPECT_TRUE(AppFacade::Instance()->HasMediator(BaseSettingMediator::NameMediator));
}

TEST_F(SettingScreenTest, SwitchedOffEverythingStaysOffAfterARestart) {
  Open();
  auto view = View();
  ASSERT_TRUE(view);
  for (eng::Button* button : {view->m_btn_bgm.get(), view->m_btn_sound.get(), view->m_btn_zd.get()}) Tap(button);
  // `||` stops at the first true value, but the check passes just when all three are false, and
  // then Vibrates and its inner check have run too.
  EXPECT_FALSE(MusicPlays() || EffectsPlay() || Vibrates());

  Restart();
  // No settings window has been opened since the restart, so these states come from the game's
  // start alone.
  EXPECT_FALSE(MusicPlays()) << "the stored record is applied at the start";
  EXPECT_FALSE(EffectsPlay());
  EXPECT_FALSE(Vibrates());
  const auto record = GameData::Instance().GetLocalPreference();
  EXPECT_EQ(record->bgSound, 0.0);
  EXPECT_EQ(record->fxSound, 0.0);
  EXPECT_FALSE(record->viberate);
  Open();
  // The view from before the restart belongs to the old engine and must not be tapped.
  view = View();
  ASSERT_TRUE(view);
  EXPECT_EQ(SwitchLook(view->m_btn_bgm), "off");
  EXPECT_EQ(SwitchLook(view->m_btn_sound), "off");
  EXPECT_EQ(SwitchLook(view->m_btn_zd), "off");
  Tap(view->m_btn_sound.get());
  EXPECT_TRUE(EffectsPlay());
  EXPECT_FALSE(MusicPlays()) << "one switch at a time";
}

TEST_F(SettingScreenTest, TheTitlesDoorOpensTheGamesTestPanelOrAStandIn) {
  Open();
  auto view = View();
  ASSERT_TRUE(view);
  // A reference to the static page record, so uiObj below shows the panel's state at each check.
  const std::shared_ptr<UIInfo>& game = BaseGameManagerMediator::s_view();
  Tap(view->m_btn_gm.get());
  ASSERT_TRUE(game->uiObj) << "the game's own panel, with nothing installed by the test";
  EXPECT_TRUE(game->uiObj->activeInHierarchy());
  EXPECT_TRUE(BaseSettingMediator::s_view()->uiObj) << "over the settings window";
  // Closed here so that the check after the second tap can tell whether the game's panel was
  // opened again.
  UIManager::Instance().CloseUI(game);

  const std::shared_ptr<UIInfo>& panel = UI::s_toastView();  // any page stands in for it
  SettingMediator::SetTestPanel(panel);
  Tap(view->m_btn_gm.get());
  ASSERT_TRUE(panel->uiObj);
  EXPECT_TRUE(panel->uiObj->activeInHierarchy());
  // The installed panel takes the place of the game's own; the two don't open together.
  EXPECT_FALSE(game->uiObj);
  UIManager::Instance().CloseUI(panel);

  SettingMediator::SetTestPanel(nullptr);
  EXPECT_EQ(SettingMediator::testPanel(), game) << "none puts the game's panel back";
  // Covers both taps on the door, since the list grows through the whole test.
  EXPECT_TRUE(Played().empty()) << "the door makes no sound";
}

}  // namespace
}  // namespace Kel
