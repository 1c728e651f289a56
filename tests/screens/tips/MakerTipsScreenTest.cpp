/*
 * Tests the page on which the player picks one of four toy-making methods, each opened by a player
 * level. Levels writes the required levels into the config table and sets the player's own, then
 * Open shows the page, whose mediator compares the two and sets the locks. A tap on an open method
 * closes the page and sends the method's name as the cross-context event "LoadDiyMethod"; a tap on
 * a locked one sends nothing. The order Levels, Open, tap matters, since the locks are looked at
 * right after opening.
 */
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/tips/MakerTipsMediator.h"
#include "screens/tips/MakerTipsView.h"
#include "tests/screens/PageTest.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UIManager.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

class MakerTipsScreenTest : public screens_test::PageTest {
 protected:
  // The levels of the four methods in the global table, and the player's.
  void Levels(int squishy, int candyFloss, int nanoTape, int grooveBox, int player) {
    // One statement per method, keyed by the ids 10004 to 10007 in the order of the parameters. An
    // UPDATE changes existing rows and adds none, so a deleted row can't be brought back this way.
    UseConfig("UPDATE \"global\" SET \"value\" = " + std::to_string(squishy) + " WHERE \"id\" = 10004;\n" +
              "UPDATE \"global\" SET \"value\" = " + std::to_string(candyFloss) + " WHERE \"id\" = 10005;\n" +
              "UPDATE \"global\" SET \"value\" = " + std::to_string(nanoTape) + " WHERE \"id\" = 10006;\n" +
              "UPDATE \"global\" SET \"value\" = " + std::to_string(grooveBox) + " WHERE \"id\" = 10007;\n");
    GameData::Instance().SetPlayerLevel(player);
  }
  void Open() {
    UIManager::Instance().ShowUI(MakerTipsMediator::s_view(), {}, {}, true);
    engine->RunFrame(0.02);
  }
  // Null when there is no view or it has another type. The tests fetch it again after each Open,
  // since closing drops the page.
  std::shared_ptr<MakerTipsView> View() const {
    return std::dynamic_pointer_cast<MakerTipsView>(MakerTipsMediator::s_view()->view);
  }
  bool Shown() const {
    eng::GameObject* page = MakerTipsMediator::s_view()->uiObj.get();
    return page && page->activeInHierarchy();
  }
  // Null for a button whose template has no child "img_lockbg"; callers that use the result
  // directly rely on the lock being there.
  static eng::GameObject* LockOf(const eng::Ref<eng::Button>& button) {
    eng::Transform* lock = button->transform()->Find("img_lockbg");
    return lock ? lock->gameObject() : nullptr;
  }
  // Follows the path from the button down to the label inside the lock. A missing label gives an
  // empty text, but a label that is found must carry a Text component.
  static std::string LevelText(const eng::Ref<eng::Button>& button) {
    eng::Transform* label = button->transform()->Find("img_lockbg/img_lock/lbl_level");
    return label ? label->gameObject()->GetComponent<eng::Text>()->text() : "";
  }
};

TEST_F(MakerTipsScreenTest, ThePageBindsEveryElementOfItsTemplate) {
  // With player level 2 the first two methods (1 and 2) are open and the last two (3 and 4)
  // locked, so the picture below has both kinds of card.
  Levels(1, 2, 3, 4, 2);
  Open();
  ASSERT_TRUE(View());
  const MakerTipsView& v = *View();
  const std::pair<const char*, bool> bound[] = {
      {"bg", bool(v.m_bg)}, {"top", bool(v.m_top)}, {"bottom", bool(v.m_bottom)}, {"left", bool(v.m_left)},
      {"right", bool(v.m_right)}, {"topLeft", bool(v.m_topLeft)}, {"topRight", bool(v.m_topRight)},
      {"btn_close", bool(v.m_btn_close)}, {"bottomLeft", bool(v.m_bottomLeft)},
      {"bottomRight", bool(v.m_bottomRight)}, {"center", bool(v.m_center)}, {"content", bool(v.m_content)},
      {"gridLaoutGroup", bool(v.m_gridLaoutGroup)}, {"btn_squishy", bool(v.m_btn_squishy)},
      {"img_flag", bool(v.m_img_flag)}, {"lbl_name", bool(v.m_lbl_name)}, {"img_lockbg", bool(v.m_img_lockbg)},
      {"img_lock", bool(v.m_img_lock)}, {"lbl_level", bool(v.m_lbl_level)}, {"img_coming", bool(v.m_img_coming)},
      {"lbl_coming", bool(v.m_lbl_coming)}, {"btn_candyFloss", bool(v.m_btn_candyFloss)},
      {"btn_nanoTape", bool(v.m_btn_nanoTape)}, {"btn_grooveBox", bool(v.m_btn_grooveBox)},
      {"btn_soon", bool(v.m_btn_soon)},
  };
  for (const auto& [path, found] : bound) EXPECT_TRUE(found) << path;
  EXPECT_FALSE(console.Contains("can't not find"));
  EXPECT_TRUE(AppFacade::Instance()->HasMediator(MakerTipsMediator::NameMediator));
  EXPECT_EQ(MakerTipsMediator::s_view()->uiObj->transform()->parent(),
            root->GetLayerByIndex(static_cast<int>(UILayer::MidLayer)));

  // Every button in its grid cell, the lock over the locked ones only, drawn as the player
  // sees it.
  const eng::Vector2 squishy = CentreOf(v.m_btn_squishy.get()), grooveBox = CentreOf(v.m_btn_grooveBox.get());
  // 375 is the line between the two columns: squishy lies left of it and in the upper row,
  // grooveBox right of it and lower down.
  EXPECT_LT(squishy.x, 375);
  EXPECT_GT(grooveBox.x, 375);
  EXPECT_GT(squishy.y, grooveBox.y);
  EXPECT_LT(CentreOf(v.m_btn_soon.get()).y, grooveBox.y - 160) << "the coming-soon bar below the grid";
  const eng::PixelBuffer& screen = Screen("maker_tips");
  // Both cards are sampled at the same offset from their centres, 120 left and 60 up, so the
  // difference comes from the card and its lock and not from the place on the card.
  const eng::Color open = screen.GetPixel(int(squishy.x) - 120, int(squishy.y) + 60);
  const eng::Color locked = screen.GetPixel(int(grooveBox.x) - 120, int(grooveBox.y) + 60);
  EXPECT_GT(open.r, 0.9f) << "the squishy card's light pink";
  EXPECT_LT(locked.r + locked.g + locked.b, open.r + open.g + open.b - 0.8f) << "the lock darkens the card";
}

TEST_F(MakerTipsScreenTest, MethodsAboveThePlayersLevelShowTheirLockAndDoNothing) {
  // Player level 3 against 1, 3, 5 and 8: squishy and candyFloss are open, nanoTape and grooveBox
  // locked. The level equal to the player's pins the comparison as "at least", not "above".
  Levels(1, 3, 5, 8, 3);
  Open();
  const MakerTipsView& v = *View();
  auto mediator = View()->mediator();
  EXPECT_TRUE(mediator->m_isSquishyOpen);
  EXPECT_TRUE(mediator->m_isCandyFlossOpen) << "open at exactly its level";
  EXPECT_FALSE(mediator->m_isNanoTapeOpen);
  EXPECT_FALSE(mediator->m_isGrooveBoxOpen);
  // activeSelf is asked of the lock itself, so the answer doesn't depend on whether its parents
  // are shown.
  EXPECT_FALSE(LockOf(v.m_btn_squishy)->activeSelf());
  EXPECT_FALSE(LockOf(v.m_btn_candyFloss)->activeSelf());
  EXPECT_TRUE(LockOf(v.m_btn_nanoTape)->activeSelf());
  EXPECT_TRUE(LockOf(v.m_btn_grooveBox)->activeSelf());
  EXPECT_EQ(LevelText(v.m_btn_nanoTape), "LEVEL 5");
  EXPECT_EQ(LevelText(v.m_btn_grooveBox), "LEVEL 8");
  for (const auto* button : {&v.m_btn_squishy, &v.m_btn_candyFloss, &v.m_btn_nanoTape, &v.m_btn_grooveBox})
    EXPECT_TRUE((*button)->gameObject()->activeSelf()) << "a button with a lock is always shown";

  // Listening starts before the taps, so that the empty list afterwards means the locked buttons
  // really sent nothing.
  screens_test::CrossRecord methods("LoadDiyMethod");
  Tap(v.m_btn_nanoTape.get());
  Tap(v.m_btn_grooveBox.get());
  EXPECT_TRUE(methods.payloads.empty());
  EXPECT_TRUE(Played().empty()) << "no sound for a locked method";
  EXPECT_TRUE(Shown());
}

TEST_F(MakerTipsScreenTest, AMissingRowCountsAsLevelZero) {
  // The player has level 1 and grooveBox was set to 8, so it would be locked if its row were still
  // read. That it opens can come only from the missing row.
  Levels(1, 3, 5, 8, 1);
  UseConfig("DELETE FROM \"global\" WHERE \"id\" = 10007;");
  Open();
  EXPECT_TRUE(View()->mediator()->m_isGrooveBoxOpen);
  EXPECT_FALSE(LockOf(View()->m_btn_grooveBox)->activeSelf());
  screens_test::CrossRecord methods("LoadDiyMethod");
  Tap(View()->m_btn_grooveBox.get());
  ASSERT_EQ(methods.payloads.size(), 1u);
  // The payload must be a std::string exactly; any_cast throws for another type, a string literal
  // included.
  EXPECT_EQ(std::any_cast<std::string>(methods.payloads[0]), "GrooveBox");
}

// The controller that hears the choice may open other pages: this one is gone by then.
TEST_F(MakerTipsScreenTest, ChoosingAnOpenMethodClosesThePageThenAsksForIt) {
  // Player level 4 reaches the highest requirement, so all four methods are open and each can be
  // chosen in turn.
  Levels(1, 2, 3, 4, 4);
  const char* const names[] = {"Squishy", "CandyFloss", "NanoTape", "GrooveBox"};
  for (int i = 0; i < 4; ++i) {
    // Every choice closes the page, so it is opened again for each method and its buttons are
    // looked up afresh.
    Open();
    const MakerTipsView& v = *View();
    const eng::Ref<eng::Button>* buttons[] = {&v.m_btn_squishy, &v.m_btn_candyFloss, &v.m_btn_nanoTape,
                                              &v.m_btn_grooveBox};
    std::vector<std::string> heard;
    bool closedFirst = false;
    // What counts is the state at the moment of the event, so the page is examined inside the
    // listener. After the tap it would be gone in either order, and a wrong order would pass
    // unnoticed.
    ObjEvtCallback listener([&](const std::any& payload) {
      heard.push_back(std::any_cast<std::string>(payload));
      closedFirst = !AppFacade::Instance()->HasMediator(MakerTipsMediator::NameMediator) &&
                    !MakerTipsMediator::s_view()->uiObj;
    });
    CrossCtxEvtManager::AddEvtListener("LoadDiyMethod", listener);
    Tap(buttons[i]->get());
    // The listener refers to locals of this turn of the loop, so it must be removed before they go
    // out of scope. Left in place, it would write to dead variables at the next choice.
    CrossCtxEvtManager::RemoveEvtListener("LoadDiyMethod", listener);
    EXPECT_EQ(heard, std::vector<std::string>{names[i]});
    EXPECT_TRUE(closedFirst) << names[i];
  }
  // One sound for each of the four choices, and nothing else played in between.
  EXPECT_EQ(Played(), (std::vector<std::string>(4, "menuselete")));
}

// Closing must not count as a choice, so the recorder for "LoadDiyMethod" has to stay empty.
TEST_F(MakerTipsScreenTest, TheCloseButtonPlaysItsSoundAndClosesThePage) {
  Levels(1, 2, 3, 4, 1);
  Open();
  screens_test::CrossRecord methods("LoadDiyMethod");
  Tap(View()->m_btn_close.get());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(AppFacade::Instance()->HasMediator(MakerTipsMediator::NameMediator));
  EXPECT_EQ(Played(), std::vector<std::string>{"close"});
  EXPECT_TRUE(methods.payloads.empty());
}

// A template may leave a method's lock out: such a button is there only once it is open.
TEST_F(MakerTipsScreenTest, AButtonWithoutALockIsShownOnlyOnceOpen) {
  // At player level 5 nanoTape (6) is still locked and grooveBox (4) is open, which gives one
  // method of each kind for the same bare button.
  Levels(1, 2, 6, 4, 5);
  Open();
  auto mediator = View()->mediator();
  eng::GameObject* bare = eng::GameObject::Create("btn_plain");
  eng::GameObject::Create("img_flag")->transform()->SetParent(bare->transform(), false);
  // The first call switches the object off and the second has to switch it on again, so the result
  // can't come from the state in which the object was created.
  EXPECT_FALSE(mediator->DiyMethodIsOpen(MakerTipsMediator::NANOTAPE_CONFIG_ID, bare));
  EXPECT_FALSE(bare->activeSelf());
  EXPECT_TRUE(mediator->DiyMethodIsOpen(MakerTipsMediator::GROOVE_CONFIG_ID, bare));
  EXPECT_TRUE(bare->activeSelf());
}

}  // namespace
}  // namespace Kel
