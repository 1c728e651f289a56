#pragma once
#include "ui/view/GameView.h"

namespace eng {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace Kel::Game {

// The alert page: a dialog with title, content, a sure and a cancel button and a close
// button.
class AlertView : public GameView {
 public:
  static constexpr const char* kFullTypeName = "Game.AlertView";
  static constexpr const char* AB_NAME = "Alert";
  static constexpr const char* VIEW_NAME = "alertView";

  AlertView();
  const char* FullTypeName() const override { return kFullTypeName; }
  void Start() override;
  void BindUI() override;

  eng::Ref<eng::Image> m_alpha;
  eng::Ref<eng::Image> m_imgBg;
  eng::Ref<eng::Image> m_btnClose;
  eng::Ref<eng::RectTransform> m_goBg;
  eng::Ref<eng::HorizontalLayoutGroup> m_horizontal;
  eng::Ref<eng::Image> m_btnSure;
  eng::Ref<eng::Text> m_sureText;
  eng::Ref<eng::Image> m_btnCancel;
  eng::Ref<eng::Text> m_cancelText;
  eng::Ref<eng::Text> m_txtTitle;
  eng::Ref<eng::Text> m_txtContent;
};

}  // namespace Kel::Game
