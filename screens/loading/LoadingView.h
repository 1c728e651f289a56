#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace eng

namespace Kel {

class LoadingMediator;

// The loading page: a background, the logos and a bar whose fill shows the progress.
class LoadingView : public GamePageView<LoadingView, LoadingMediator> {
 public:
  static constexpr const char* kFullTypeName = "Kel.LoadingView";
  static constexpr const char* AB_NAME = "Loading";
  static constexpr const char* VIEW_NAME = "loadingView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::RectTransform> m_bg;
  eng::Ref<eng::Image> m_image;
  eng::Ref<eng::Animator> m_center;
  eng::Ref<eng::Image> m_img_logo_ios;
  eng::Ref<eng::Image> m_img_logo_gp;
  eng::Ref<eng::RectTransform> m_bottom;
  eng::Ref<eng::Image> m_img_bg;
  eng::Ref<eng::Image> m_img_fr;  // the bar's fill: its fill amount is the progress
  eng::Ref<eng::Text> m_img_load;
  eng::Ref<eng::RectTransform> m_top;
  eng::Ref<eng::RectTransform> m_left;
  eng::Ref<eng::RectTransform> m_right;
  eng::Ref<eng::RectTransform> m_topRight;
  eng::Ref<eng::RectTransform> m_bottomLeft;
  eng::Ref<eng::RectTransform> m_bottomRight;
  eng::Ref<eng::RectTransform> m_topLeft;
};

}  // namespace Kel
