/*
 * Drives the ingredient page as the game would: a test opens it through the UI manager with an
 * award as its data, lets a frame pass, then looks at the bound elements, the drawn pixels, the
 * icon or the effect of a tap. The page's view and object are read from the shared record behind
 * IngredientMediator::s_view(), so Open has to come before these checks. The same record is used
 * to close the page again between cases.
 */
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/tips/IngredientMediator.h"
#include "screens/tips/IngredientView.h"
#include "tests/screens/PageTest.h"
#include "ui/facade/AppFacade.h"
#include "ui/page/UIManager.h"

namespace Kel {
namespace {

class IngredientScreenTest : public screens_test::PageTest {
 protected:
  // Without an argument the page gets an empty std::any, which stands for an opening without an
  // award.
  void Open(std::any data = {}) {
    UIManager::Instance().ShowUI(IngredientMediator::s_view(), {}, std::move(data), true);
    engine->RunFrame(0.02);
  }
  static BoxAwardViewData Award(EMaterialsType kind, int id) {
    BoxAwardViewData award;
    award.rewardItem.rewardType = kind;
    award.rewardItem.rewardNum = 1;
    award.rewardItem.rewardId = id;
    return award;
  }
  // Null when the record holds no view or one of another type, so tests assert it before they
  // reach through it.
  std::shared_ptr<IngredientView> View() const {
    return std::dynamic_pointer_cast<IngredientView>(IngredientMediator::s_view()->view);
  }
  // The object's reference is tested first, because it can be empty once the page has closed.
  bool Shown() const {
    eng::GameObject* page = IngredientMediator::s_view()->uiObj.get();
    return page && page->activeInHierarchy();
  }
  // Reads the icon's own switch, not that of its parents. View() must not be null here.
  bool IconShown() const { return View()->m_img_icon->gameObject()->activeSelf(); }
};

TEST_F(IngredientScreenTest, ThePageBindsEveryElementOfItsTemplate) {
  Open(Award(EMaterialsType::KItemType, 6002));
  ASSERT_TRUE(View());
  const IngredientView& v = *View();
  // Each reference is reduced to whether it is set and paired with its name, so the loop below can
  // report every unbound element by name in one run instead of stopping at the first.
  const std::pair<const char*, bool> bound[] = {
      {"bg", bool(v.m_bg)}, {"top", bool(v.m_top)}, {"lbl_title", bool(v.m_lbl_title)},
      {"bottom", bool(v.m_bottom)}, {"left", bool(v.m_left)}, {"right", bool(v.m_right)},
      {"topLeft", bool(v.m_topLeft)}, {"topRight", bool(v.m_topRight)}, {"btn_close", bool(v.m_btn_close)},
      {"bottomLeft", bool(v.m_bottomLeft)}, {"bottomRight", bool(v.m_bottomRight)}, {"center", bool(v.m_center)},
      {"content", bool(v.m_content)}, {"gridLaoutGroup", bool(v.m_gridLaoutGroup)},
      {"btn_squishy", bool(v.m_btn_squishy)}, {"img_maker_painting", bool(v.m_img_maker_painting)},
      {"img_flag", bool(v.m_img_flag)}, {"lbl_name", bool(v.m_lbl_name)},
      {"btn_candyFloss", bool(v.m_btn_candyFloss)}, {"img_maker_stencil", bool(v.m_img_maker_stencil)},
      {"btn_nanoTape", bool(v.m_btn_nanoTape)}, {"btn_mixmore", bool(v.m_btn_mixmore)},
      {"lbl_content", bool(v.m_lbl_content)}, {"btn_continue", bool(v.m_btn_continue)},
      {"lbl_mixmore_content", bool(v.m_lbl_mixmore_content)}, {"img_icon", bool(v.m_img_icon)},
      {"bg_fx", bool(v.m_bg_fx)},
  };
  for (const auto& [path, found] : bound) EXPECT_TRUE(found) << path;
  EXPECT_FALSE(console.Contains("can't not find"));
  EXPECT_EQ(IngredientMediator::s_view()->uiObj->transform()->parent(),
            root->GetLayerByIndex(static_cast<int>(UILayer::HighLayer)));
  ASSERT_TRUE(View()->mediator()->m_awardData);
  EXPECT_EQ(View()->mediator()->m_awardData->rewardItem.rewardId, 6002);
  EXPECT_TRUE(IconShown());
  ASSERT_TRUE(v.m_img_icon->sprite());
  EXPECT_EQ(v.m_img_icon->sprite()->name(), "icon_toy_002") << "the item's icon from the customer pictures";
  EXPECT_FALSE(v.m_btn_close->gameObject()->activeInHierarchy()) << "the page offers no close button";

  const eng::PixelBuffer& screen = Screen("ingredient");
  // Centres are in screen pixels with y growing upwards, so the greater y is the upper button.
  const eng::Vector2 more = CentreOf(v.m_btn_mixmore.get()), stay = CentreOf(v.m_btn_continue.get());
  EXPECT_GT(more.y, stay.y) << "making a toy is the first choice";
  // Sampled 180 pixels left of the centre, on the button's face. High red with green below 0.6
  // tells pink from white.
  const eng::Color pink = screen.GetPixel(int(more.x) - 180, int(more.y));
  EXPECT_GT(pink.r, 0.9f);
  EXPECT_LT(pink.g, 0.6f);
  const eng::Color dimmed = screen.GetPixel(20, 20);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 0.6f) << "the world behind is dimmed";
}

TEST_F(IngredientScreenTest, OnlyAnItemRewardOfAKnownItemShowsTheIcon) {
  struct Case {
    const char* name;
    std::any data;
    bool shown;
  };
  // The id 6001 comes back with gold and wood, so the reward type alone must hide the icon there.
  // 424242 has the right type but no row, and the string shows that data of a foreign type is
  // tolerated. An award is accepted both by value and by shared pointer.
  const Case cases[] = {
      {"an item", Award(EMaterialsType::KItemType, 6001), true},
      {"an item by pointer", std::make_shared<BoxAwardViewData>(Award(EMaterialsType::KItemType, 2001)), true},
      {"gold", Award(EMaterialsType::KGold, 6001), false},
      {"wood", Award(EMaterialsType::KWood, 6001), false},
      {"an item not in the table", Award(EMaterialsType::KItemType, 424242), false},
      {"no award", std::any{}, false},
      {"something else", std::string("6001"), false},
  };
  for (const Case& c : cases) {
    Open(c.data);
    ASSERT_TRUE(View()) << c.name;
    EXPECT_EQ(IconShown(), c.shown) << c.name;
    // Closing after each case makes the next Open start the page anew, so an icon shown for one
    // case can't be mistaken for the result of the next.
    UIManager::Instance().CloseUI(IngredientMediator::s_view());
    engine->RunFrame(0.02);
  }
}

TEST_F(IngredientScreenTest, ContinuingClosesThePageAndKeepsThePlayerInTheWorld) {
  Open();
  EXPECT_FALSE(IconShown());
  // The recorder has to exist before the tap, or a scene change sent by the tap would go unheard
  // and the empty list would prove nothing.
  screens_test::CrossRecord scenes("ChangeSceneProcess");
  Tap(View()->m_btn_continue.get());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(AppFacade::Instance()->HasMediator(IngredientMediator::NameMediator));
  EXPECT_TRUE(scenes.payloads.empty());
}

}  // namespace
}  // namespace Kel
