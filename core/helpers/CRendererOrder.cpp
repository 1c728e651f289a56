/*
 * Applies one drawing order to an object, either through the setter installed by the UI layer or
 * directly on its renderers.
 */
#include "core/helpers/CRendererOrder.h"

#include "core/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(CRendererOrder) { b.Field("order", &CRendererOrder::order).Field("isUI", &CRendererOrder::isUI); }

void CRendererOrder::Init() {
  if (isUI) {
    // Nothing retries later: if Init runs before a setter is installed, the order stays unapplied
    // until Init is called again.
    if (const CanvasOrderSetter& setter = canvasOrderSetter()) setter(gameObject(), order);
    else Log::Error("CRendererOrder.Init: no UI canvas support for", gameObject()->name());
    return;
  }
  for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>(false)) r->SetSortingOrder(order);
}

}  // namespace Kel
