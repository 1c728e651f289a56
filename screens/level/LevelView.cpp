/*
 * Registers LevelView and ties its members to the elements of the level screen by looking each one
 * up by its slash-separated path. It holds no behaviour of its own: clicks, lists and progress are
 * handled in LevelMediator.
 */
#include "screens/level/LevelView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/level/LevelMediator.h"
#include "ui/tutorial/GameTutorialGroup.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(LevelView);

// The paths are plain strings, so the compiler cannot catch a mismatch; renaming or moving an
// element in the layout means changing its path here too.
void LevelView::BindUI() {
  Find(m_btn_set, "topleft/btn_set");
  Find(m_btn_ido, "topright/btn_ido");
  Find(m_lbl_gold, "topright/gold_bg/lbl_gold");
  Find(m_pl_ravage_tip, "top/pl_ravage_tip");
  Find(m_level, "top/level");
  Find(m_lbl_level, "top/level/lbl_level");
  Find(m_level_pb, "top/level_pb");
  // Child paths repeat the parent's full path, so a new name for level_pb has to be changed in
  // both lines.
  Find(m_pb_yellow, "top/level_pb/pb_yellow");
  Find(m_img_ravage_hand, "center/img_ravage_hand");
  Find(m_btn_start_diy, "bottom/btn_start_diy");
  Find(m_btn_finish, "bottom/btn_finish");
  Find(m_btn_back, "bottom/btn_back");
  Find(m_pl_select_item, "bottom/pl_select_item");
  Find(m_choose_select_item, "bottom/pl_select_item/choose_select_item");
  Find(m_pl_color_item, "bottom/pl_color_item");
  Find(m_choose_color_item, "bottom/pl_color_item/choose_color_item");
  Find(m_sd_ratio_brand, "bottom/sd_ratio_brand");
  Find(m_pl_select_icon_item, "bottom/pl_select_icon_item");
  Find(m_choose_select_icon_item, "bottom/pl_select_icon_item/choose_select_icon_item");
  Find(m_board_arrows, "board_arrows");
  Find(m_btn_board_leftarrow, "board_arrows/btn_board_leftarrow");
  Find(m_btn_board_rightarrow, "board_arrows/btn_board_rightarrow");
  // pl_board sits beside board_arrows, not under it, so its path does not depend on that group.
  Find(m_pl_board, "pl_board");
  Find(m_btn_board_close, "pl_board/btn_board_close");
  Find(m_btn_board_continue, "pl_board/btn_board_continue");
  Find(m_win_point, "win_point");
  Find(m_tutorial, "tutorial");
}

}  // namespace Kel
