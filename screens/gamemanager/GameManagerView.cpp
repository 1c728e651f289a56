/*
 * Registers the view class and ties its buttons and input boxes to page objects by path. The paths
 * must match the page's hierarchy letter for letter. BaseGameManagerMediator tests each of these
 * references before use, so an unset one leaves its control without effect.
 */
#include "screens/gamemanager/GameManagerView.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/gamemanager/GameManagerMediator.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(GameManagerView);

void GameManagerView::BindUI() {
  const std::string list = "center/setting_box/set_list/";
  Find(m_btn_level_up, "center/setting_box/btn_level_up");
  Find(m_btn_account_up, "center/setting_box/btn_account_up");
  Find(m_InputFieldCoins, list + "set_coins/btn_bgm/InputFieldCoins");
  Find(m_InputFieldDiamond, list + "set_diamond/btn_bgm/InputFieldDiamond");
  Find(m_InputFieldWood, list + "set_wood/btn_bgm/InputFieldWood");
  Find(m_InputFieldStone, list + "set_stone/btn_bgm/InputFieldStone");
  Find(m_InputFieldLevel, list + "set_level/btn_bgm/InputFieldLevel");
  Find(m_btn_ad, list + "set_ad/btn_ad");
  Find(m_btn_close, "center/img_title_setting/btn_close");
}

}  // namespace Kel
