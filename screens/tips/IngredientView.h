/*
 * Holds the typed handles to the reward window's scene nodes, with no behaviour beyond finding
 * them. The fields are empty until BindUI has run; after that IngredientMediator reads them
 * through its view pointer.
 */
#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
// Names are enough here because the fields are only Ref handles; the source file includes the full
// types before it looks the nodes up.
class Button;
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace eng

namespace Kel {

// View and mediator refer to each other, so each header only declares the other's class, which
// keeps the includes from forming a circle.
class IngredientMediator;

// The window of a new ingredient from a reward box: its icon, and the ways on.
class IngredientView : public GamePageView<IngredientView, IngredientMediator> {
 public:
  // IngredientMediator::s_view passes this same constant into the page's UIInfo, so a change here
  // reaches both places.
  static constexpr const char* kFullTypeName = "Kel.IngredientView";
  static constexpr const char* AB_NAME = "Tips";
  static constexpr const char* VIEW_NAME = "ingredientView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::Image> m_bg;
  eng::Ref<eng::RectTransform> m_top;
  eng::Ref<eng::Text> m_lbl_title;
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
  eng::Ref<eng::Button> m_btn_squishy;
  eng::Ref<eng::Image> m_img_maker_painting;
  eng::Ref<eng::Image> m_img_flag;
  eng::Ref<eng::Text> m_lbl_name;
  eng::Ref<eng::Button> m_btn_candyFloss;
  eng::Ref<eng::Image> m_img_maker_stencil;
  eng::Ref<eng::Button> m_btn_nanoTape;
  // A click leads to OnClickOpenDiy, which closes the page and then enters the toy-making start
  // scene.
  eng::Ref<eng::Button> m_btn_mixmore;
  eng::Ref<eng::Text> m_lbl_content;
  // A click leads to OnClickContinue, which only closes the page.
  eng::Ref<eng::Button> m_btn_continue;
  eng::Ref<eng::Text> m_lbl_mixmore_content;
  eng::Ref<eng::Image> m_img_icon;  // the item's icon
  eng::Ref<eng::Image> m_bg_fx;
};

}  // namespace Kel
