/*
 * Ties the loading page's fields to the objects of its layout by path and registers the view
 * class. LoadingMediator then works through these fields.
 */
#include "screens/loading/LoadingView.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/loading/LoadingMediator.h"
#include "ui/view/ViewRegistry.h"

namespace Kel {

KEL_REGISTER_VIEW(LoadingView);

void LoadingView::BindUI() {
  Find(m_bg, "bg");
  Find(m_image, "bg/image");
  Find(m_center, "center");
  Find(m_img_logo_ios, "center/img_logo_ios");
  Find(m_img_logo_gp, "center/img_logo_gp");
  Find(m_bottom, "bottom");
  Find(m_img_bg, "bottom/img_bg");
  // The fill LoadingMediator reads and writes as progress. Paths are relative and spell out the
  // nesting, so moving the object in the layout means changing its path here.
  Find(m_img_fr, "bottom/img_bg/img_fr");
  Find(m_img_load, "bottom/img_bg/img_load");
  Find(m_top, "top");
  Find(m_left, "left");
  Find(m_right, "right");
  Find(m_topRight, "topRight");
  Find(m_bottomLeft, "bottomLeft");
  Find(m_bottomRight, "bottomRight");
  Find(m_topLeft, "topLeft");
}

}  // namespace Kel
