/*
 * Drives the reward window from the untyped data its view carries. BindUIData turns that data into
 * m_awardData, hooks up the two buttons and then lets SetRewardImg decide whether an icon appears.
 * Both buttons close the page through the same UIInfo that s_view hands out, and the mix button
 * then goes on to the level manager.
 */
#include "screens/tips/IngredientMediator.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/tips/IngredientView.h"
#include "screens/utils/UIUtility.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/config/ItemConfig.h"
#include "world/level/LevelMgr.h"

namespace Kel {

// The info is built at the first call and shared from then on, so closing the page uses the very
// object that describes it.
const std::shared_ptr<UIInfo>& IngredientMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Tips", "IngredientView", IngredientView::kFullTypeName,
                                                    UI::s_popWin, false, false, EnumMaskStatus::kNone);
  return info;
}

namespace {

// Accepts the award by value or behind a shared pointer. The pointer form of any_cast gives null
// on another type instead of throwing, so empty data, foreign data and a null shared pointer all
// end as nullopt.
std::optional<BoxAwardViewData> AwardOf(const std::any& data) {
  if (const auto* award = std::any_cast<BoxAwardViewData>(&data)) return *award;
  if (const auto* shared = std::any_cast<std::shared_ptr<BoxAwardViewData>>(&data))
    if (*shared) return **shared;
  return std::nullopt;
}

}  // namespace

void IngredientMediator::BindUIData() {
  if (!view) return;
  m_awardData = AwardOf(view->data);
  // The listeners hold the mediator weakly: a strong capture would close a ring of mediator, view,
  // button and listener. shared_from_this needs the mediator to be owned by a shared_ptr already.
  std::weak_ptr<IngredientMediator> weak = std::static_pointer_cast<IngredientMediator>(shared_from_this());
  if (view->m_btn_continue)
    view->m_btn_continue->onClick().AddListener([weak] {
      if (auto self = weak.lock()) self->OnClickContinue();
    });
  if (view->m_btn_mixmore)
    view->m_btn_mixmore->onClick().AddListener([weak] {
      if (auto self = weak.lock()) self->OnClickOpenDiy();
    });
  // Reads m_awardData, so it has to follow the assignment above.
  SetRewardImg();
}

void IngredientMediator::SetRewardImg() {
  if (!view || !view->m_img_icon) return;
  eng::Image* icon = view->m_img_icon.get();
  // Hidden first, so that each early return below leaves no icon on show.
  icon->gameObject()->SetActive(false);
  if (!m_awardData || m_awardData->rewardItem.rewardType != EMaterialsType::KItemType) return;
  const std::shared_ptr<ItemDefine> item = ItemConfig::GetItemByID(m_awardData->rewardItem.rewardId);
  if (!item) return;
  icon->gameObject()->SetActive(true);
  UIUtility::LoadSprite(icon, item->materials, "Customer", false, true);
}

void IngredientMediator::OnClickContinue() {
  auto keep = shared_from_this();  // closing the page lets go of this mediator
  UIManager::Instance().CloseUI(s_view());
}

void IngredientMediator::OnClickOpenDiy() {
  auto keep = shared_from_this();
  UIManager::Instance().CloseUI(s_view());
  if (LevelMgr* level = LevelMgr::Instance()) level->EnterDiyStartScene();
}

}  // namespace Kel
