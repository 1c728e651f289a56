/*
 * Ties the result page's fields to its layout by path and registers the view class; the mediators
 * reach the button and the photo through them.
 */
#include "screens/result/ResultView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "screens/result/ResultMediator.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(ResultView);

void ResultView::BindUI() {
  Find(m_top, "top");
  Find(m_bottom, "bottom");
  Find(m_left, "left");
  Find(m_right, "right");
  Find(m_topLeft, "topLeft");
  Find(m_topRight, "topRight");
  Find(m_bottomLeft, "bottomLeft");
  Find(m_bottomRight, "bottomRight");
  Find(m_center, "center");
  Find(m_img_bg, "center/img_bg");
  Find(m_img_win, "center/img_win");
  Find(m_img_photo_bg, "center/img_photo_bg");
  // Lies inside the photo frame, so the frame's name is part of its path. ResultMediator puts the
  // page data's texture here.
  Find(m_img_photo, "center/img_photo_bg/img_photo");
  Find(m_btn_next, "center/btn_next");
  Find(m_img_next, "center/btn_next/img_next");
}

}  // namespace Kel
