#pragma once
#include "ui/view/GameView.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace Kel::Game {

// The update page: a background, edge and corner areas, and in the centre a progress frame
// with its fill, a loading mark and the percentage text.
class UpdateView : public GameView {
 public:
  static constexpr const char* kFullTypeName = "Game.UpdateView";
  static constexpr const char* AB_NAME = "Update";
  static constexpr const char* VIEW_NAME = "updateView";

  UpdateView();
  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;
  void Start() override;

  eng::Ref<eng::Image> m_bg;
  eng::Ref<eng::RectTransform> m_top, m_bottom, m_left, m_right, m_topLeft, m_topRight, m_bottomLeft, m_bottomRight,
      m_center;
  eng::Ref<eng::Image> m_img_fr;
  eng::Ref<eng::Image> m_img_fr_light;
  eng::Ref<eng::Image> m_img_loading;
  eng::Ref<eng::Text> m_txt_jd;
};

}  // namespace Kel::Game
