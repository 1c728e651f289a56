#pragma once
#include "engine/object/Ref.h"
#include "screens/views/GamePageView.h"

namespace eng {
class Button;
class Image;
class RawImage;
class RectTransform;
}  // namespace eng

namespace Kel {

class ResultMediator;

// The page that closes a finished toy: a panel with the win banner, a photo frame and the
// next button.
class ResultView : public GamePageView<ResultView, ResultMediator> {
 public:
  static constexpr const char* kFullTypeName = "Kel.ResultView";
  static constexpr const char* AB_NAME = "Result";
  static constexpr const char* VIEW_NAME = "resultView";

  const char* FullTypeName() const override { return kFullTypeName; }
  void BindUI() override;

  eng::Ref<eng::RectTransform> m_top;
  eng::Ref<eng::RectTransform> m_bottom;
  eng::Ref<eng::RectTransform> m_left;
  eng::Ref<eng::RectTransform> m_right;
  eng::Ref<eng::RectTransform> m_topLeft;
  eng::Ref<eng::RectTransform> m_topRight;
  eng::Ref<eng::RectTransform> m_bottomLeft;
  eng::Ref<eng::RectTransform> m_bottomRight;
  eng::Ref<eng::RectTransform> m_center;
  eng::Ref<eng::Image> m_img_bg;
  eng::Ref<eng::Image> m_img_win;
  eng::Ref<eng::Image> m_img_photo_bg;
  eng::Ref<eng::RawImage> m_img_photo;  // the toy's photo
  eng::Ref<eng::Button> m_btn_next;
  eng::Ref<eng::Image> m_img_next;
};

}  // namespace Kel
