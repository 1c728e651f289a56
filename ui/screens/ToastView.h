#pragma once
#include "ui/view/GameView.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace Kel::Game {

// The toast page: a background image with a tip text.
class ToastView : public GameView {
 public:
  static constexpr const char* kFullTypeName = "Game.ToastView";
  static constexpr const char* AB_NAME = "Toast";
  static constexpr const char* VIEW_NAME = "ToastView";

  ToastView();
  const char* FullTypeName() const override { return kFullTypeName; }
  void Start() override;
  void BindUI() override;

  eng::Ref<eng::Image> m_bgImg;
  eng::Ref<eng::Text> m_tipText;
};

}  // namespace Kel::Game
