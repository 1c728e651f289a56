/*
 * Ties the settings window's buttons and the music switch's two looks to the layout by path and
 * registers the view class.
 */
#include "screens/setting/SettingView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/setting/SettingMediator.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(SettingView);

void SettingView::BindUI() {
  Find(m_btn_bgm, "center/setting_box/set_list/set_bgm/btn_bgm");
  Find(m_btn_sound, "center/setting_box/set_list/set_sound/btn_sound");
  Find(m_btn_zd, "center/setting_box/set_list/set_zd/btn_zd");
  Find(m_btn_close, "center/img_title_setting/btn_close");
  Find(m_btn_gm, "center/img_title_setting/btn_gm");
  // BaseSettingMediator::OpenClose finds the looks by these same names, so a rename must change
  // both places.
  Find(m_kg_s, "center/setting_box/set_list/set_bgm/btn_bgm/kg_s");
  Find(m_kg_ns, "center/setting_box/set_list/set_bgm/btn_bgm/kg_ns");
}

}  // namespace Kel
