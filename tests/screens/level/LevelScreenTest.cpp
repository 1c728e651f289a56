// The level screen over the ready room of the shipped game scene: its item lists, the
// finish button, the bar, the slider, the board's controls and the start of making, each
// through the cross-context events and the player's taps.
#include <any>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/ui/ClickEventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pkg/vcam/CameraBrain.h"
#include "screens/setting/BaseSettingMediator.h"
#include "screens/setting/SettingView.h"
#include "screens/views/ColorItem.h"
#include "tests/world/level/GameSceneFixture.h"
#include "ui/tutorial/GameTutorialMgr.h"

namespace Kel {
namespace {

using game_scene_test::GameSceneTest;

// What the screen published on the cross-context bus: the event and its payload as text.
class LevelScreenTest : public GameSceneTest {
 protected:
  // The extra row has to be in place before the base SetUp runs. Item 6003 is of kind 6, so it
  // brings the model list to four entries and supplies the locked one.
  void SetUp() override {
    // A model that unlocks by item, which the player does not hold.
    extraSql = "INSERT INTO \"item\" VALUES (6003, 6, 3, 0, '3', 'icon_model_2');";
    GameSceneTest::SetUp();
  }
  // Brings the game to the ready room at player level 3, then starts listening. Events published
  // while the scene loads are therefore not in the record.
  void Ready() {
    LoadGameScene(3);
    screen = LevelScreen();
    ASSERT_NE(screen, nullptr);
    // A plain pointer into the page, good while that page lives. A test that leaves the room and
    // comes back must fetch screen and view again.
    view = screen->view.get();
    // Each listener keeps its own copy of the event's name, so one function can record all five
    // events.
    for (const char* name : {"itemSelected", "finishClicked", "sliderRatio", "LoadDiyMethod", "LogicStart"})
      CrossCtxEvtManager::AddEvtListener(name, ObjEvtCallback([this, name](const std::any& p) { Heard(name, p); }));
  }
  // Turns an event into one comparable line. An item becomes "row 6001 1", a string is taken as it
  // is, and 0.5 becomes "0.500000" cut to "0.50". A payload of any other type leaves the event's
  // name alone.
  void Heard(const std::string& name, const std::any& payload) {
    std::string text;
    // The pointer form of any_cast gives null on another type instead of throwing, so the types
    // can be tried in turn.
    if (const auto* record = std::any_cast<std::shared_ptr<ItemDefine>>(&payload)) text = "row " + std::to_string((*record)->id) + " " + (*record)->value;
    else if (const auto* s = std::any_cast<std::string>(&payload)) text = *s;
    else if (const auto* f = std::any_cast<float>(&payload)) text = std::to_string(*f).substr(0, 4);
    published.push_back(name + (text.empty() ? "" : ": " + text));
  }
  // The kind is wrapped as a std::string on purpose: std::any keeps the exact type, and a bare
  // character pointer would not be found by a cast to std::string.
  void List(const char* kind) { CrossCtxEvtManager::PubEvt("showUIList", std::any(std::string(kind))); }
  eng::LoopListViewItem* Entry(eng::LoopListView* list, int index) { return list->GetShownItemByItemIndex(index); }
  // Gives null for a path that isn't in the entry.
  eng::GameObject* Child(eng::LoopListViewItem* entry, const char* path) {
    eng::Transform* t = entry->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // Puts the finger down at the element's centre and leaves it there. With Release() it splits a
  // tap in two, so a test can look at what happened in between.
  void Press(const eng::Component* element) {
    const eng::Rect r = eng::RectTransformUtility::ScreenBounds(eng::RectTransform::Of(element->gameObject()));
    Finger(eng::TouchPhase::Began, r.center().x, r.center().y);
  }
  // Lifts the finger where it last was, so the pair makes a tap and no drag.
  void Release() {
    const eng::Vector2 at = lastFinger;
    Finger(eng::TouchPhase::Ended, at.x, at.y);
  }

  std::shared_ptr<LevelMediator> screen;
  // Not owned; screen keeps the view alive.
  LevelView* view = nullptr;
  std::vector<std::string> published;
};

// Opens the kinds one after another on the same screen, so each row also checks that the panel of
// the row before has gone.
TEST_F(LevelScreenTest, EachItemKindOpensItsPanelAndSelectsWhatItShouldAtOnce) {
  Ready();
  struct Case {
    const char* kind;
    eng::Image* panel;
    int entries;
    std::vector<std::string> selected;  // published as the list opens
  };
  // Several kinds share a panel. Kinds 6, 1, 9 and 14 select an entry as they open. Kind 2 has an
  // entry and kind 13 has eight, yet both wait for the player, and kind 12 has none to select.
  const Case cases[] = {
      {"6", view->m_pl_select_icon_item.get(), 4, {"itemSelected: row 6001 1"}},  // three shipped, one added
      {"2", view->m_pl_select_icon_item.get(), 1, {}},
      {"1", view->m_pl_color_item.get(), 3, {"itemSelected: row 1001 FF5A5AFF"}},
      {"9", view->m_pl_color_item.get(), 8, {"itemSelected: FF6F91FF"}},
      {"14", view->m_pl_color_item.get(), 6, {"itemSelected: row 0 FF5E78FF"}},
      {"13", view->m_pl_color_item.get(), 8, {}},
      {"12", view->m_pl_select_item.get(), 0, {}},
  };
  for (const Case& c : cases) {
    // Cleared before the list is opened, since the automatic selection is published during
    // opening.
    published.clear();
    List(c.kind);
    Frame();
    EXPECT_TRUE(Shown(c.panel)) << c.kind;
    for (eng::Image* other : {view->m_pl_select_icon_item.get(), view->m_pl_color_item.get(), view->m_pl_select_item.get()})
      if (other != c.panel) {
        EXPECT_FALSE(Shown(other)) << c.kind;
      }
    EXPECT_EQ(screen->m_curListView->ItemTotalCount(), c.entries) << c.kind;
    // A list makes entries for what is visible: eight colours give 5 shown, three give 3.
    EXPECT_EQ(screen->m_curListView->ShownItemCount(), std::min(c.entries, 5)) << c.kind << ": what fits the view";
    EXPECT_EQ(published, c.selected) << c.kind;
  }
  // The text says that no item list is set for the kCookieModel type and that the default list
  // will be used. It is matched word for word.
  EXPECT_TRUE(console.Contains("kCookieModel 类型对应的道具列表未指定，将使用默认列表！！！"));
  published.clear();
  // Kind "0" closes the panel the last row left open and selects nothing.
  List("0");
  EXPECT_FALSE(Shown(view->m_pl_select_item.get()));
  EXPECT_TRUE(published.empty());
  // A kind that can't be read as a number is logged.
  List("six");
  EXPECT_TRUE(console.Contains("is no decimal number"));
}

TEST_F(LevelScreenTest, AModelListShowsLocksAndNewMarkersAndATapSelectsWithSoundAndVibration) {
  // Marked as new before the scene loads, so the mark is there when the list is first built.
  GameData::Instance().AddNewItem(6002);
  Ready();
  // Vibrations pile up in one list, so the number before is kept and a rise is looked for.
  const size_t vibrationsBefore = engine->platform().vibrations().size();
  List("6");
  Frame();
  // No entry has been tapped yet: the selection made on opening gives the sound and the vibration
  // by itself.
  EXPECT_TRUE(AskedForSound("click3")) << "the selection sound";
  EXPECT_GT(engine->platform().vibrations().size(), vibrationsBefore);
  eng::LoopListView* list = view->m_choose_select_icon_item.get();
  struct Look {
    int index;
    bool check, lock, isNew;
  };
  // Index 0 is chosen on opening, index 1 is item 6002 with its new mark, and index 2 is item
  // 6003, which the player does not hold. Each entry shows one of the three marks.
  for (const Look& l : {Look{0, true, false, false}, Look{1, false, false, true}, Look{2, false, true, false}}) {
    eng::LoopListViewItem* entry = Entry(list, l.index);
    ASSERT_NE(entry, nullptr) << l.index;
    EXPECT_EQ(Child(entry, "img_bg/img_default_ck")->activeSelf(), l.check) << l.index;
    EXPECT_EQ(Child(entry, "img_bg/img_lock")->activeSelf(), l.lock) << l.index;
    EXPECT_EQ(Child(entry, "img_bg/img_bg_lock")->activeSelf(), l.lock) << l.index;
    EXPECT_EQ(Child(entry, "img_new")->activeSelf(), l.isNew) << l.index;
    EXPECT_NE(Child(entry, "img_bg/img_default")->GetComponent<eng::Image>()->sprite(), nullptr) << "its icon";
  }
  published.clear();
  // Selecting has four effects, checked in turn below: the event, the cleared new mark in the
  // data, the moved check and the hidden marker on the entry.
  Tap(Child(Entry(list, 1), "img_bg")->GetComponent<eng::Image>());
  EXPECT_EQ(published, std::vector<std::string>{"itemSelected: row 6002 2"});
  EXPECT_FALSE(GameData::Instance().IsNewItem(6002)) << "seen once, no longer new";
  EXPECT_FALSE(Child(Entry(list, 0), "img_bg/img_default_ck")->activeSelf()) << "the check moved";
  EXPECT_TRUE(Child(Entry(list, 1), "img_bg/img_default_ck")->activeSelf());
  EXPECT_FALSE(Child(Entry(list, 1), "img_new")->activeSelf());
  published.clear();
  Tap(Child(Entry(list, 2), "img_bg")->GetComponent<eng::Image>());
  EXPECT_EQ(published, std::vector<std::string>{"itemSelected: row 6003 3"}) << "a locked item is selected too";
}

// First the moment of selection, then the reuse of one list view by two kinds of colour.
TEST_F(LevelScreenTest, CookieColoursSelectOnThePressAndAListShownAgainStartsOver) {
  Ready();
  List("13");
  Frame();
  eng::LoopListView* list = view->m_choose_color_item.get();
  // Everything read from list below counts for the current list because the two are the same
  // object.
  ASSERT_EQ(screen->m_curListView.get(), list);
  // Kind 13 selects nothing on opening, but the record is emptied anyway, so the press stands
  // alone in it.
  published.clear();
  Press(Child(Entry(list, 2), "img_bg")->GetComponent<eng::Image>());
  EXPECT_EQ(published, std::vector<std::string>{"itemSelected: C8E6C9FF"}) << "before the finger lifts";
  Release();
  EXPECT_EQ(published.size(), 1u) << "the release selects nothing more";

  list->MovePanelToItemIndex(3);
  // Without a real scroll first, the check for offset 0 further down would prove nothing.
  ASSERT_GT(list->ScrollOffset(), 0);
  // The creation count is taken before the kind changes, to measure how many entries the second
  // list had to make.
  const int made = list->GetShownItemByItemIndex(3)->ItemCreatedCount();
  List("9");
  EXPECT_EQ(screen->m_curListView.get(), list) << "the same list view, initialised once";
  // One record although the list view was opened for two kinds, so preparing it is tied to the
  // view and not to the kind.
  EXPECT_EQ(screen->m_initDic.size(), 1u);
  EXPECT_EQ(list->ScrollOffset(), 0) << "its scroll position reset";
  EXPECT_EQ(list->ItemTotalCount(), 8);
  // Eight colours are shown again with at most one more entry created; building the list anew
  // would push the count further.
  EXPECT_LE(list->GetShownItemByItemIndex(0)->ItemCreatedCount(), made + 1) << "entries reused";
}

// The same guide is ended in two ways. Between them its saved mark is removed, so the second half
// begins as if it had not been seen.
TEST_F(LevelScreenTest, TheColourListsGuideIsFinishedByATapOrTheFirstDrag) {
  Ready();
  GameTutorialMgr* tutorials = GameTutorialMgr::Instance();
  eng::LoopListView* list = view->m_choose_color_item.get();
  // Looks the tutorial up on each call and uses it unchecked, so it may be called only once the
  // tutorial exists. The assertion after the first list sees to that.
  auto guideShown = [&] { return tutorials->GetTutorial("leftRightSlideList")->gameObject->activeSelf(); };
  List("9");
  Frame();
  ASSERT_NE(tutorials->GetTutorial("leftRightSlideList"), nullptr);
  EXPECT_TRUE(guideShown());
  Press(Child(Entry(list, 1), "img_bg")->GetComponent<eng::Image>());
  Release();
  EXPECT_TRUE(tutorials->IsFinished("leftRightSlideList")) << "a tap on a colour finishes it";
  EXPECT_FALSE(guideShown());

  // The finished mark is kept in the preferences under the tutorial's own name, so deleting that
  // key makes the guide due again.
  engine->prefs().DeleteKey("leftRightSlideList");
  List("10");
  Frame();
  EXPECT_TRUE(guideShown());
  // The list must carry a drag handler while the guide is due; the finger below is what sets it
  // off.
  ASSERT_TRUE(list->mOnBeginDragAction);
  // A finger drags the list along.
  const eng::Rect r = eng::RectTransformUtility::ScreenBounds(eng::RectTransform::Of(list->gameObject()));
  // The finger starts 200 to the right of the centre and takes four steps of 40 to the left,
  // through 160, 120 and 80 to 40, where it lifts.
  Finger(eng::TouchPhase::Began, r.center().x + 200, r.center().y);
  for (int i = 1; i <= 4; ++i) Finger(eng::TouchPhase::Moved, r.center().x + 200 - 40.0f * i, r.center().y);
  Finger(eng::TouchPhase::Ended, r.center().x + 40, r.center().y);
  EXPECT_TRUE(tutorials->IsFinished("leftRightSlideList")) << "so does the first drag";
  // The handler has emptied itself, so later drags don't go through the guide again.
  EXPECT_FALSE(list->mOnBeginDragAction) << "which detaches itself";
  EXPECT_GT(list->ScrollOffset(), 0) << "and the list moved";
}

// Each control is driven by its own event, and the payload decides both what is shown and whether
// anything is.
TEST_F(LevelScreenTest, TheFinishButtonTheBarAndTheSliderFollowTheSteps) {
  Ready();
  CrossCtxEvtManager::PubEvt("showFinish", std::any(true));
  EXPECT_TRUE(Shown(view->m_btn_finish.get()));
  published.clear();
  // One tap does three things: the button hides, the step is reported and the sound is asked for.
  Tap(view->m_btn_finish.get());
  EXPECT_FALSE(Shown(view->m_btn_finish.get()));
  EXPECT_EQ(published, std::vector<std::string>{"finishClicked"});
  EXPECT_TRUE(AskedForSound("next"));

  CrossCtxEvtManager::PubEvt("showProgressEvent", std::any(0.4f));
  EXPECT_TRUE(Shown(view->m_level_pb.get()));
  EXPECT_FLOAT_EQ(view->m_pb_yellow->fillAmount(), 0.4f);
  // A negative share means no bar at all, whereas 0.4 fills it to four tenths.
  CrossCtxEvtManager::PubEvt("showProgressEvent", std::any(-1.0f));
  EXPECT_FALSE(Shown(view->m_level_pb.get()));

  published.clear();
  // The payload is a whole percentage while the slider holds a share, so 50 becomes 0.5. Setting
  // the slider from code also publishes its ratio, once per event.
  CrossCtxEvtManager::PubEvt("showSliderRatio", std::any(20));
  CrossCtxEvtManager::PubEvt("showSliderRatio", std::any(50));
  EXPECT_TRUE(Shown(view->m_sd_ratio_brand.get()));
  EXPECT_FLOAT_EQ(view->m_sd_ratio_brand->value(), 0.5f);
  EXPECT_EQ(published, (std::vector<std::string>{"sliderRatio: 0.20", "sliderRatio: 0.50"}));
  // As with the bar, a negative value takes the slider away.
  CrossCtxEvtManager::PubEvt("showSliderRatio", std::any(-1));
  EXPECT_FALSE(Shown(view->m_sd_ratio_brand.get()));

  CrossCtxEvtManager::PubEvt("showRavageTip", std::any(true));
  EXPECT_TRUE(Shown(view->m_pl_ravage_tip.get()));
  // The button is expected to be hidden after a payload of false, so false does not mean "leave it
  // shown".
  CrossCtxEvtManager::PubEvt("hideStartDiyButton", std::any(false));
  EXPECT_FALSE(Shown(view->m_btn_start_diy.get()));
  // The position is in screen pixels; the hand's centre must land there to within one pixel.
  CrossCtxEvtManager::PubEvt("RavageHandMove", std::any(eng::Vector2(375, 600)));
  EXPECT_TRUE(Shown(view->m_img_ravage_hand.get()));
  const eng::Rect hand = eng::RectTransformUtility::ScreenBounds(view->m_img_ravage_hand->rectTransform());
  EXPECT_NEAR(hand.center().x, 375, 1);
  EXPECT_NEAR(hand.center().y, 600, 1);
  // The point (0, 0) is a signal to hide the hand and not a place to move it to.
  CrossCtxEvtManager::PubEvt("RavageHandMove", std::any(eng::Vector2(0, 0)));
  EXPECT_FALSE(Shown(view->m_img_ravage_hand.get()));
}

TEST_F(LevelScreenTest, SceneStatesShowAndHideTheRoomsButtonsAndTheLevelBadge) {
  Ready();
  EXPECT_TRUE(Shown(view->m_btn_ido.get()));
  EXPECT_TRUE(Shown(view->m_btn_start_diy.get()));
  EXPECT_TRUE(Shown(view->m_level.get()));
  // The level is padded to two digits, so 3 reads "03".
  EXPECT_EQ(view->m_lbl_level->text(), "03");
  EXPECT_EQ(view->m_lbl_gold->text(), "0");
  CrossCtxEvtManager::PubEvt("focusPlayerBoard", std::any());
  EXPECT_FALSE(Shown(view->m_btn_ido.get()));
  EXPECT_TRUE(Shown(view->m_btn_back.get()));
  // Looking at the board hid the idle-world button. This event comes first so that the button can
  // take the tap that follows.
  CrossCtxEvtManager::PubEvt("ChangeSceneProcess", std::any());
  Tap(view->m_btn_ido.get());
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KIdo) << "the idle-world button leaves the room";
  EXPECT_TRUE(AskedForSound("diy"));
  level->EnterDiyStartScene();
  // Leaving for the idle world closed the level screen, so both pointers are fetched again before
  // the view is touched.
  screen = LevelScreen();
  view = screen->view.get();
  CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KDiy);
  // The list is typed as plain components because its members are of different classes. A failure
  // prints the object's name, to tell which one stayed.
  for (const eng::Component* hidden : std::vector<const eng::Component*>{
           view->m_btn_ido.get(), view->m_btn_start_diy.get(), view->m_btn_back.get(), view->m_pl_board.get(), view->m_level.get()})
    EXPECT_FALSE(Shown(hidden)) << hidden->gameObject()->name();
}

TEST_F(LevelScreenTest, TheBoardsArrowsPanelAndBackButtonDriveTheBoard) {
  Ready();
  struct Case {
    int mask;
    bool panel, left, right;
  };
  // The mask has one bit per arrow: 1 for left and 2 for right. So 2 shows the right arrow, 3
  // shows both, and 0 hides the panel too.
  for (const Case& c : {Case{2, true, false, true}, Case{3, true, true, true}, Case{1, true, true, false}, Case{0, false, false, false}}) {
    CrossCtxEvtManager::PubEvt("showBoardArrows", std::any(c.mask));
    EXPECT_EQ(Shown(view->m_board_arrows.get()), c.panel) << c.mask;
    // The arrows' own flags are read here, so an arrow is not counted as off merely because its
    // panel is hidden.
    EXPECT_EQ(view->m_btn_board_leftarrow->gameObject()->activeSelf(), c.left) << c.mask;
    EXPECT_EQ(view->m_btn_board_rightarrow->gameObject()->activeSelf(), c.right) << c.mask;
  }
  // The last row hid everything; both arrows have to be back before they can be tapped.
  CrossCtxEvtManager::PubEvt("showBoardArrows", std::any(3));
  // The board's point is in the world and the arrows are in the interface, so the two are compared
  // in screen pixels.
  const eng::Vector3 arrows = eng::Camera::main()->WorldToScreenPoint(board->arrows);
  EXPECT_NEAR(eng::RectTransformUtility::ScreenBounds(view->m_board_arrows.get()).center().y, arrows.y, 1)
      << "the arrows stand at the board's height";
  Tap(view->m_btn_board_rightarrow.get());
  Tap(view->m_btn_board_leftarrow.get());
  EXPECT_TRUE(Logged("board move 1"));
  EXPECT_TRUE(Logged("board move -1"));

  // A worker tapped on the board: its panel, then squeezing it.
  eng::GameObject* worker = eng::GameObject::Create("Worker");
  // The cast to the base class matters, since std::any matches exact types and would keep a
  // Transform pointer as something else.
  CrossCtxEvtManager::PubEvt("boardPlayerClicked", std::any(static_cast<eng::Component*>(worker->transform())));
  ASSERT_TRUE(Shown(view->m_pl_board.get()));
  Tap(view->m_btn_board_close.get());
  EXPECT_FALSE(Shown(view->m_pl_board.get()));
  // Closing the panel ended the first choice, so the worker is tapped again to reach the continue
  // button.
  CrossCtxEvtManager::PubEvt("boardPlayerClicked", std::any(static_cast<eng::Component*>(worker->transform())));
  Tap(view->m_btn_board_continue.get());
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KRavage);
  // The worker sent with the event is the one handed on to the level, by the same transform.
  EXPECT_EQ(level->RavagePlayer(), worker->transform());
  EXPECT_FALSE(Shown(view->m_board_arrows.get()));

  // Back from the board, once the board is looked at.
  level->ExitRavagePlayer();
  // Squeezing is left first; then the board is focused again so that the back button is there to
  // tap.
  CrossCtxEvtManager::PubEvt("focusPlayerBoard", std::any());
  board->look = true;
  Tap(view->m_btn_back.get());
  EXPECT_TRUE(Logged("board back to vcam_ready"));
  EXPECT_FALSE(Shown(view->m_btn_back.get()));
  // The board keeps a callback for the end of the move back, and the test plays that end by
  // calling it. The back button goes at once; the room's two buttons are looked for after the
  // callback has run.
  ASSERT_TRUE(board->pendingBack);
  board->pendingBack();
  EXPECT_TRUE(Shown(view->m_btn_ido.get()));
  EXPECT_TRUE(Shown(view->m_btn_start_diy.get()));
}

TEST_F(LevelScreenTest, StartingToMakeMovesTheCameraThenOpensTheMakerChoice) {
  Ready();
  auto makerTips = std::make_shared<UIInfo>("Level", "idleStandIn", IdleStandInView::kFullTypeName, UI::s_popWinMid);
  // The third place in the linked pages is the page the start button leads to.
  BaseLevelMediator::SetLinkedPages({nullptr, nullptr, makerTips});
  Tap(view->m_btn_start_diy.get());
  EXPECT_FALSE(Shown(view->m_btn_ido.get()));
  EXPECT_FALSE(Shown(view->m_btn_start_diy.get()));
  auto* brain = level->DiyCamera->gameObject()->GetComponent<pkg::vcam::CameraBrain>();
  Frame();
  // One frame after the tap the camera move has begun but the choice is not open yet, so the order
  // of the two is fixed here.
  EXPECT_EQ(brain->ActiveVirtualCamera(), level->DiyReadyVcamList[1].get());
  EXPECT_FALSE(Open(makerTips));
  // Six frames of 0.25 make 1.5 s, enough for the camera to arrive.
  for (int i = 0; i < 6; ++i) Frame(0.25);
  EXPECT_TRUE(Open(makerTips)) << "once the camera has arrived";
  // Opening the choice picks nothing: no method is loaded until the player taps one.
  EXPECT_TRUE(published.empty());
}

TEST_F(LevelScreenTest, TheGearOpensTheSettingsWindowOverTheReadyRoom) {
  Ready();
  Tap(view->m_btn_set.get());
  EXPECT_TRUE(AskedForSound("Buttonset"));
  const std::shared_ptr<UIInfo>& settings = BaseSettingMediator::s_view();
  // Three frames of 0.2 give the window 0.6 s.
  for (int i = 0; i < 3; ++i) Frame(0.2);  // its opening animation
  ASSERT_TRUE(Open(settings));
  EXPECT_TRUE(Open(BaseLevelMediator::s_view())) << "the level screen stays beneath";
  // The first tap's sound is still on record and would satisfy the check below, so the record is
  // emptied first.
  console.Clear();
  Tap(view->m_btn_set.get());
  EXPECT_FALSE(AskedForSound("Buttonset")) << "the window's mask takes the taps around it";

  auto window = std::dynamic_pointer_cast<SettingView>(settings->view);
  ASSERT_TRUE(window);
  Tap(window->m_btn_bgm.get());
  // One tap on the music button in the window turns the stored music volume to 0.
  EXPECT_EQ(GameData::Instance().GetLocalPreference()->bgSound, 0.0);
  Tap(window->m_btn_close.get());
  EXPECT_FALSE(Open(settings));
  EXPECT_TRUE(Open(BaseLevelMediator::s_view()));
  Tap(view->m_btn_set.get());
  Frame(0.5);
  EXPECT_TRUE(Open(settings)) << "and again after a close";
}

// The same screen with one value in the global table changed, so that a level-3 player is not
// offered the maker choice.
class LevelScreenBelowTheMakerChoiceTest : public LevelScreenTest {
 protected:
  void SetUp() override {
    extraSql = "UPDATE \"global\" SET \"value\" = 5 WHERE \"id\" = 10005;";
    // Calls the grandparent's SetUp and skips LevelScreenTest's on purpose, as that one would
    // overwrite extraSql with its own row.
    GameSceneTest::SetUp();
  }
};

TEST_F(LevelScreenBelowTheMakerChoiceTest, StartingToMakeGoesStraightToTheSquishyToy) {
  Ready();
  Tap(view->m_btn_start_diy.get());
  ASSERT_FALSE(published.empty());
  // Looks at the first event alone, as loading the method may be followed by others.
  EXPECT_EQ(published.front(), "LoadDiyMethod: Squishy");
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KDiy) << "the controller loaded the method";
  EXPECT_NE(level->DiyReadyVcamList[1]->Priority(), 11) << "no camera move to the maker choice";
}

TEST_F(LevelScreenTest, MissionReportsAndTheResultScreen) {
  Ready();
  auto result = std::make_shared<UIInfo>("Level", "idleStandIn", IdleStandInView::kFullTypeName, UI::s_popWinMid);
  // The second place in the linked pages is the page a won round opens.
  BaseLevelMediator::SetLinkedPages({nullptr, result, nullptr});
  CrossCtxEvtManager::PubEvt("gameStart", std::any(std::string("")));
  EXPECT_EQ(published, std::vector<std::string>{"LogicStart"});
  // The payload is the outcome as text: "0" opens nothing and "1" opens the result page.
  CrossCtxEvtManager::PubEvt("gameOver", std::any(std::string("0")));
  EXPECT_FALSE(Open(result));
  CrossCtxEvtManager::PubEvt("gameOver", std::any(std::string("1")));
  EXPECT_TRUE(Open(result));

  CrossCtxEvtManager::PubEvt("playWinEffect", std::any());
  int clones = 0;
  // The effect is a copy placed beside the original win_point, so it is looked for among the
  // parent's children by its cloned name.
  eng::Transform* parent = view->m_win_point->transform()->parent();
  for (int i = 0; i < parent->childCount(); ++i)
    clones += parent->GetChild(i)->gameObject()->name() == "win_point(Clone)" && parent->GetChild(i)->gameObject()->activeSelf();
  EXPECT_EQ(clones, 1);
  // Nine frames of 0.25 make 2.25 s, just past the effect's two seconds.
  for (int i = 0; i < 9; ++i) Frame(0.25);
  clones = 0;
  // This count takes in hidden copies too, unlike the first, so the copy must be destroyed and not
  // merely switched off.
  for (int i = 0; i < parent->childCount(); ++i) clones += parent->GetChild(i)->gameObject()->name() == "win_point(Clone)";
  EXPECT_EQ(clones, 0) << "the effect is gone after 2 s";
}

}  // namespace
}  // namespace Kel

namespace Kel {
namespace {

// Checks the drawn picture by sampling pixels, which catches a mark that is active but covered or
// not drawn.
TEST_F(LevelScreenTest, AnOpenListIsDrawnOverTheRoomWithItsChoiceMarked) {
  Ready();
  List("6");
  // The finish button is brought up so that its colour can be sampled from the same picture.
  CrossCtxEvtManager::PubEvt("showFinish", std::any(true));
  Frame();
  const eng::PixelBuffer& shot = Screen("level-models");
  eng::LoopListViewItem* first = view->m_choose_select_icon_item->GetShownItemByItemIndex(0);
  ASSERT_NE(first, nullptr);
  const eng::Rect frame = eng::RectTransformUtility::ScreenBounds(
      eng::RectTransform::Of(first->transform()->Find("img_bg/img_default_ck")->gameObject()));
  // The check frame's gradient runs from pink at its top to orange at its bottom.
  const eng::Color top = shot.GetPixel(int(frame.center().x), int(frame.yMax() - 4));
  // The y axis runs upwards here, so yMin is the bottom edge. Each sample lies 4 pixels inside the
  // frame, clear of its outer edge.
  const eng::Color bottom = shot.GetPixel(int(frame.center().x), int(frame.yMin() + 4));
  EXPECT_GT(top.r, 0.9f);
  EXPECT_LT(top.g, 0.5f) << "pink";
  // Both ends of the gradient are strong in red, so green tells them apart: below 0.5 at the top
  // and above 0.6 at the bottom.
  EXPECT_GT(bottom.g, 0.6f) << "orange";
  const eng::Rect finish = eng::RectTransformUtility::ScreenBounds(eng::RectTransform::Of(view->m_btn_finish->gameObject()));
  // Taken 12 pixels in from the left edge at half height, on the button's face and away from its
  // middle.
  const eng::Color green = shot.GetPixel(int(finish.xMin() + 12), int(finish.center().y));
  EXPECT_GT(green.g, 0.7f);
  EXPECT_LT(green.r, 0.45f) << "the finish button's green";
  List("9");
  Frame();
  // Takes the second picture without sampling it.
  Screen("level-colours");
}

}  // namespace
}  // namespace Kel

// The game's own pages over the game scene: the maker choice the start button leads to, the
// result page that ends a round, and the ingredient window of the idle world.
#include "screens/result/BaseResultMediator.h"
#include "screens/result/ResultView.h"
#include "screens/tips/IngredientMediator.h"
#include "screens/tips/IngredientView.h"
#include "screens/tips/MakerTipsMediator.h"
#include "screens/tips/MakerTipsView.h"

namespace Kel {
namespace {

// The linked pages are left alone here, so the start button leads to the game's own maker choice.
TEST_F(LevelScreenTest, TheMakerChoiceOpensOverTheReadyRoomAndLoadsTheChosenMethod) {
  Ready();  // player level 3: the squishy toy (1), candy floss (2) and tape (3) are open
  Tap(view->m_btn_start_diy.get());
  // Eight frames of 0.25 make 2 s, for the camera's move and the page's opening.
  for (int i = 0; i < 8; ++i) Frame(0.25);
  ASSERT_TRUE(Open(MakerTipsMediator::s_view())) << "the game's maker choice, once the camera has arrived";
  auto tips = std::dynamic_pointer_cast<MakerTipsView>(MakerTipsMediator::s_view()->view);
  ASSERT_TRUE(tips);
  EXPECT_FALSE(tips->m_btn_nanoTape->transform()->Find("img_lockbg")->gameObject()->activeSelf());
  // The fourth toy lies above player level 3, so its lock cover is on, while that of the tape,
  // open from level 3, is off.
  EXPECT_TRUE(tips->m_btn_grooveBox->transform()->Find("img_lockbg")->gameObject()->activeSelf());
  Tap(tips->m_btn_squishy.get());
  EXPECT_FALSE(Open(MakerTipsMediator::s_view()));
  // The choice publishes the method's name and nothing else that is recorded; the state below
  // shows that the controller answered it.
  EXPECT_EQ(published, std::vector<std::string>{"LoadDiyMethod: Squishy"});
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KDiy) << "the controller loaded the method";
}

TEST_F(LevelScreenTest, TheResultPageEndsTheRoundAndTheGameMovesToTheIdleWorld) {
  Ready();
  // Published directly, which goes past the start button and the maker choice. The round has to be
  // running before it can be ended.
  CrossCtxEvtManager::PubEvt("LoadDiyMethod", std::any(std::string("Squishy")));
  Frame();
  ASSERT_EQ(level->CurSceneState(), EGameSceneState::KDiy);
  CrossCtxEvtManager::PubEvt("gameOver", std::any(std::string("1")));
  Frame();
  ASSERT_TRUE(Open(BaseResultMediator::s_view()));
  EXPECT_TRUE(AskedForSound("victory"));
  Screen("result-over-room");
  auto result = std::dynamic_pointer_cast<ResultView>(BaseResultMediator::s_view()->view);
  Tap(result->m_btn_next.get());
  EXPECT_FALSE(Open(BaseResultMediator::s_view()));
  // The page closes itself and the level changes state within the tap; no frame is run in between.
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KIdo) << "\"TryNext\" took the game to the idle world";
  EXPECT_TRUE(Open(idleScreen));
  EXPECT_EQ(level->DiyMethodObject(), nullptr) << "the method is ended";
}

TEST_F(LevelScreenTest, TheIngredientWindowTakesThePlayerFromTheIdleWorldToTheMakingRoom) {
  Ready();
  // Leaving from the ready room is the short way to the idle world, without a round being played.
  level->ExitDiyMethod();
  Frame();
  ASSERT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
  BoxAwardViewData award;
  // One piece of ingredient 6002, handed to the window as its data when it is shown.
  award.rewardItem = {EMaterialsType::KItemType, 1, 6002};
  UIManager::Instance().ShowUI(IngredientMediator::s_view(), {}, award, true);
  Frame();
  ASSERT_TRUE(Open(IngredientMediator::s_view()));
  auto window = std::dynamic_pointer_cast<IngredientView>(IngredientMediator::s_view()->view);
  Tap(window->m_btn_mixmore.get());
  EXPECT_FALSE(Open(IngredientMediator::s_view()));
  // The button leads to the ready room and not straight into a round. The two screens must have
  // changed places as well, as checked below.
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
  EXPECT_TRUE(Open(BaseLevelMediator::s_view())) << "the level screen over the making room";
  EXPECT_FALSE(Open(idleScreen));
}

}  // namespace
}  // namespace Kel
