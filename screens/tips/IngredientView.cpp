/*
 * Maps the window's node paths to the typed fields that IngredientMediator works with. The
 * mediator hooks its listeners to two of the buttons found here and fills the icon, testing each
 * of these fields before use.
 */
#include "screens/tips/IngredientView.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/tips/IngredientMediator.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(IngredientView);

void IngredientView::BindUI() {
  // The spelling belongs to the node path; a corrected spelling here alone would no longer match
  // the field's node.
  const std::string grid = "center/content/gridLaoutGroup";
  Find(m_bg, "bg");
  Find(m_top, "top");
  Find(m_lbl_title, "top/lbl_title");
  Find(m_bottom, "bottom");
  Find(m_left, "left");
  Find(m_right, "right");
  Find(m_topLeft, "topLeft");
  Find(m_topRight, "topRight");
  Find(m_btn_close, "topRight/btn_close");
  Find(m_bottomLeft, "bottomLeft");
  Find(m_bottomRight, "bottomRight");
  Find(m_center, "center");
  Find(m_content, "center/content");
  Find(m_gridLaoutGroup, grid);
  Find(m_btn_squishy, grid + "/btn_squishy");
  Find(m_img_maker_painting, grid + "/btn_squishy/img_maker_painting");
  Find(m_img_flag, grid + "/btn_squishy/img_flag");
  Find(m_lbl_name, grid + "/btn_squishy/img_flag/lbl_name");
  Find(m_btn_candyFloss, grid + "/btn_candyFloss");
  Find(m_img_maker_stencil, grid + "/btn_candyFloss/img_maker_stencil");
  Find(m_btn_nanoTape, grid + "/btn_nanoTape");
  Find(m_btn_mixmore, "center/btn_mixmore");
  Find(m_lbl_content, "center/btn_mixmore/lbl_content");
  Find(m_btn_continue, "center/btn_continue");
  // In spite of its name this label sits under the continue button; the label under the mix button
  // is m_lbl_content.
  Find(m_lbl_mixmore_content, "center/btn_continue/lbl_mixmore_content");
  Find(m_img_icon, "center/img_icon");
  // A child of the icon, so it disappears with it when the mediator deactivates the icon's object.
  Find(m_bg_fx, "center/img_icon/bg_fx");
}

}  // namespace Kel
