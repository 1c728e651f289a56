#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
class Button;
class Image;
class LoopListView;
class RectTransform;
class Slider;
class Text;
}  // namespace eng

namespace Kel {

class GameTutorialGroup;
class LevelMediator;

// The page over the making room: gold and settings at the top, the level badge and the
// progress bar, the item lists and the finish button at the bottom, the board's arrows and
// its toy panel, and the guides of the steps.
class LevelView : public GamePageView<LevelView, LevelMediator> {
 public:
  static constexpr const char* kFullTypeName = "Kel.LevelView";
  static constexpr const char* AB_NAME = "Level";
  static constexpr const char* VIEW_NAME = "levelView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::Button> m_btn_set;
  eng::Ref<eng::Button> m_btn_ido;
  eng::Ref<eng::Text> m_lbl_gold;
  eng::Ref<eng::Image> m_pl_ravage_tip;
  eng::Ref<eng::Image> m_level;
  eng::Ref<eng::Text> m_lbl_level;
  eng::Ref<eng::Image> m_level_pb;
  eng::Ref<eng::Image> m_pb_yellow;  // its fill is the progress
  eng::Ref<eng::Image> m_img_ravage_hand;
  eng::Ref<eng::Button> m_btn_start_diy;
  eng::Ref<eng::Button> m_btn_finish;
  eng::Ref<eng::Button> m_btn_back;
  eng::Ref<eng::Image> m_pl_select_item;
  eng::Ref<eng::LoopListView> m_choose_select_item;
  eng::Ref<eng::Image> m_pl_color_item;
  eng::Ref<eng::LoopListView> m_choose_color_item;
  eng::Ref<eng::Slider> m_sd_ratio_brand;
  eng::Ref<eng::Image> m_pl_select_icon_item;
  eng::Ref<eng::LoopListView> m_choose_select_icon_item;
  eng::Ref<eng::RectTransform> m_board_arrows;
  eng::Ref<eng::Button> m_btn_board_leftarrow;
  eng::Ref<eng::Button> m_btn_board_rightarrow;
  eng::Ref<eng::Image> m_pl_board;
  eng::Ref<eng::Button> m_btn_board_close;
  eng::Ref<eng::Button> m_btn_board_continue;
  eng::Ref<eng::RectTransform> m_win_point;
  eng::Ref<GameTutorialGroup> m_tutorial;  // registers the page's guides itself
};

}  // namespace Kel
