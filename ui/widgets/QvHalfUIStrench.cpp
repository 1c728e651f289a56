/*
 * Takes the covering size from QvUIStrench and gives this object one half of it, once, on Awake.
 */
#include "ui/widgets/QvHalfUIStrench.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/QvUIStrench.h"

namespace Kel {

ENG_REGISTER(QvHalfUIStrench) { b.Field("isLeft", &QvHalfUIStrench::isLeft); }

void QvHalfUIStrench::Awake() {
  eng::RectTransform* rt = eng::RectTransform::Of(gameObject());
  if (!rt) return;
  const eng::Screen& screen = eng::Engine::Current().platform().screen();
  const eng::Vector2 size = QvUIStrench::StrenchSize(screen.width(), screen.height());
  rt->SetSizeDelta({size.x / 2, size.y});
  // A quarter of the full width is the centre of a half: for 750 the halves are 375 wide and sit
  // at -187.5 and 187.5.
  transform()->SetLocalPosition({isLeft ? -size.x / 4 : size.x / 4, 0, 0});
}

}  // namespace Kel
