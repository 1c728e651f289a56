// The idle world screen over the shipped game scene: opened by the controller on entering
// the idle world, its materials kept current, the first-box guide and the making button.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "screens/ido/IdoMediator.h"
#include "screens/ido/IdoView.h"
#include "screens/level/LevelView.h"
#include "screens/setting/BaseSettingMediator.h"
#include "tests/world/level/GameSceneFixture.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/state/GameData.h"

namespace Kel {
namespace {

class IdoScreenTest : public game_scene_test::GameSceneTest {
 protected:
  // The idle world entered from the ready room, with the game's own idle screen.
  void EnterIdleWorld() {
    LoadGameScene(3, false);
    level->ExitDiyMethod();
    Frame();
    ASSERT_EQ(level->CurSceneState(), EGameSceneState::KIdo);
    auto page = UIManager::Instance().GetUI(IdoMediator::s_view());
    ASSERT_TRUE(page && page->view);
    view = std::dynamic_pointer_cast<IdoView>(page->view);
    ASSERT_TRUE(view && view->mediator());
  }
  std::string Gold() const { return view->m_lbl_gold->text(); }
  std::string Wood() const { return view->m_lbl_wood->text(); }
  std::string Stone() const { return view->m_lbl_stone->text(); }
  eng::Animator* Pulse() const { return view->mediator()->m_diyAnimator.get(); }
  GameData& data() { return GameData::Instance(); }

  std::shared_ptr<IdoView> view;
};

TEST_F(IdoScreenTest, TheAmountsAreReadAtOpeningAndFollowEveryChange) {
  data().AddPlayerMaterials(EMaterialsType::KGold, 1250, 0);
  data().AddPlayerMaterials(EMaterialsType::KWood, 7, 0);
  EnterIdleWorld();
  EXPECT_TRUE(Open(IdoMediator::s_view()));
  EXPECT_FALSE(Open(BaseLevelMediator::s_view())) << "the level screen closed";
  EXPECT_EQ(Gold(), "1.25K");
  EXPECT_EQ(Wood(), "7");
  EXPECT_EQ(Stone(), "0");
  data().AddPlayerMaterials(EMaterialsType::KStone, 3, 0);
  data().AddPlayerMaterials(EMaterialsType::KWood, 1400, 0);
  data().AddPlayerMaterials(EMaterialsType::KGold, -1000, 0);
  EXPECT_EQ(Stone(), "3");
  EXPECT_EQ(Wood(), "1.41K") << "the same short form as at opening";
  EXPECT_EQ(Gold(), "250");
  // An ingredient changes no label (it is shown as its kind 2 and nothing else).
  CrossCtxEvtManager::PubEvt(GameData::CHANGE_MATERIALS_NUMBER, std::any(EMaterialsType::KItemType));
  EXPECT_EQ(Gold(), "250");
  EXPECT_EQ(Wood(), "1.41K");

  Tap(view->m_btn_set.get());
  EXPECT_TRUE(Open(BaseSettingMediator::s_view())) << "the gear opens the settings";
  EXPECT_TRUE(AskedForSound("Buttonset"));
}

TEST_F(IdoScreenTest, TheMakingButtonPulsesOnceTheFirstBoxIsOpenAndTakesThePlayerBackToMaking) {
  EnterIdleWorld();
  ASSERT_NE(Pulse(), nullptr);
  EXPECT_FALSE(Pulse()->enabled()) << "no box opened yet";
  level->SetGuideBoxAreaId({7, 6});
  CrossCtxEvtManager::PubEvt("idoOpenRewardBox", std::any());
  EXPECT_TRUE(Pulse()->enabled());
  EXPECT_EQ(level->IsOpenGuideBox(), 1);
  EXPECT_EQ(level->GuideBoxAreaId(), eng::Vector2Int(-1, -1));
  EXPECT_FALSE(GameTutorialMgr::Instance()->IsFinished("idoClickBox")) << "hidden, not finished";
  Pulse()->SetEnabled(false);
  CrossCtxEvtManager::PubEvt("idoOpenRewardBox", std::any());
  EXPECT_FALSE(Pulse()->enabled()) << "a second box changes nothing";

  Tap(view->m_btn_diy.get());
  EXPECT_TRUE(AskedForSound("diy"));
  EXPECT_EQ(level->CurSceneState(), EGameSceneState::KReadyDiy);
  EXPECT_FALSE(Open(IdoMediator::s_view())) << "closed on the way to the making room";
  EXPECT_TRUE(Open(BaseLevelMediator::s_view()));

  level->ExitDiyMethod();  // the next visit: the flag is kept, the button pulses from the start
  Frame();
  auto page = UIManager::Instance().GetUI(IdoMediator::s_view());
  ASSERT_TRUE(page && page->view);
  view = std::dynamic_pointer_cast<IdoView>(page->view);
  ASSERT_TRUE(view && Pulse());
  EXPECT_TRUE(Pulse()->enabled());
}

}  // namespace
}  // namespace Kel
