/*
 * Holds the handles to the maker page's nodes and leaves all decisions to MakerTipsMediator.
 * BindUI has to fill them before the mediator's BindUIData runs, since an empty button is simply
 * passed over there and gets no listener.
 */
#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
class Button;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace eng

namespace Kel {

// Declared only, because the mediator in turn holds a shared pointer to this view; full includes
// both ways would form a circle.
class MakerTipsMediator;

// The maker choice: one button per way of making a toy, each with its lock.
class MakerTipsView : public GamePageView<MakerTipsView, MakerTipsMediator> {
 public:
  // Also given to the page's UIInfo by MakerTipsMediator::s_view, so the description and
  // FullTypeName agree by sharing one constant.
  static constexpr const char* kFullTypeName = "Kel.MakerTipsView";
  static constexpr const char* AB_NAME = "Tips";
  static constexpr const char* VIEW_NAME = "makerTipsView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::Image> m_bg;
  eng::Ref<eng::RectTransform> m_top;
  eng::Ref<eng::RectTransform> m_bottom;
  eng::Ref<eng::RectTransform> m_left;
  eng::Ref<eng::RectTransform> m_right;
  eng::Ref<eng::RectTransform> m_topLeft;
  eng::Ref<eng::RectTransform> m_topRight;
  eng::Ref<eng::Button> m_btn_close;
  eng::Ref<eng::RectTransform> m_bottomLeft;
  eng::Ref<eng::RectTransform> m_bottomRight;
  eng::Ref<eng::RectTransform> m_center;
  eng::Ref<eng::VerticalLayoutGroup> m_content;
  eng::Ref<eng::GridLayoutGroup> m_gridLaoutGroup;
  // Each maker button is shown, locked or hidden by the mediator according to the player's level.
  eng::Ref<eng::Button> m_btn_squishy;
  eng::Ref<eng::Image> m_img_flag;
  eng::Ref<eng::Text> m_lbl_name;
  eng::Ref<eng::Image> m_img_lockbg;
  eng::Ref<eng::Image> m_img_lock;
  eng::Ref<eng::Text> m_lbl_level;
  eng::Ref<eng::Image> m_img_coming;
  eng::Ref<eng::Text> m_lbl_coming;
  eng::Ref<eng::Button> m_btn_candyFloss;
  eng::Ref<eng::Button> m_btn_nanoTape;
  eng::Ref<eng::Button> m_btn_grooveBox;
  eng::Ref<eng::Button> m_btn_soon;
};

}  // namespace Kel
