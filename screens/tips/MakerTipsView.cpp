/*
 * Fills the maker page's fields from its node paths. MakerTipsMediator uses the four maker buttons
 * and the close button; the remaining fields are handles to the layout around them.
 */
#include "screens/tips/MakerTipsView.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/tips/MakerTipsMediator.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(MakerTipsView);

void MakerTipsView::BindUI() {
  const std::string grid = "center/content/gridLaoutGroup";
  // Shared prefix of the button whose flag, lock and coming nodes are all bound as fields.
  const std::string squishy = grid + "/btn_squishy";
  Find(m_bg, "bg");
  Find(m_top, "top");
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
  Find(m_btn_squishy, squishy);
  Find(m_img_flag, squishy + "/img_flag");
  Find(m_lbl_name, squishy + "/img_flag/lbl_name");
  // Only this button's lock has a field. The mediator doesn't use it: it looks for a direct child
  // named "img_lockbg" under each maker button, so that node name matters to both files.
  Find(m_img_lockbg, squishy + "/img_lockbg");
  Find(m_img_lock, squishy + "/img_lockbg/img_lock");
  Find(m_lbl_level, squishy + "/img_lockbg/img_lock/lbl_level");
  Find(m_img_coming, squishy + "/img_coming");
  Find(m_lbl_coming, squishy + "/img_coming/lbl_coming");
  Find(m_btn_candyFloss, grid + "/btn_candyFloss");
  Find(m_btn_nanoTape, grid + "/btn_nanoTape");
  Find(m_btn_grooveBox, grid + "/btn_grooveBox");
  Find(m_btn_soon, grid + "/btn_soon");
}

}  // namespace Kel
