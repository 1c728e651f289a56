/*
 * Registers the idle page's view class and ties its buttons, amount labels and guide group to page
 * objects by paths that must match the page's hierarchy.
 */
#include "screens/ido/IdoView.h"

#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "screens/ido/IdoMediator.h"
#include "ui/tutorial/GameTutorialGroup.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(IdoView);

void IdoView::BindUI() {
  Find(m_btn_set, "topleft/btn_set");
  Find(m_btn_diy, "topleft/btn_diy");
  Find(m_lbl_gold, "topright/gold_bg/lbl_gold");
  Find(m_lbl_wood, "topright/gold_material_01/lbl_wood");
  Find(m_lbl_stone, "topright/gold_material_02/lbl_stone");
  Find(m_tutorial, "tutorial");
}

}  // namespace Kel
