#pragma once
#include <functional>

#include "engine/scene/Behaviour.h"

namespace Kel {

// Gives a UI object (its own sorting canvas) or a group of renderers a drawing order.
class CRendererOrder : public eng::Behaviour {
  ENG_TYPE(CRendererOrder, eng::Behaviour)

 public:
  int order = 0;
  bool isUI = true;

  void Start() override { Init(); }
  // isUI: the object gets a canvas sorting on its own at `order` and a graphic ray-caster
  // (each added when missing). Otherwise every renderer of the object and its active
  // descendants takes `order`. Calling it again changes only the order.
  void Init();

  // The UI layer's half of Init (canvas and ray-caster); installed by the UI layer.
  using CanvasOrderSetter = std::function<void(eng::GameObject* object, int order)>;
  static void SetCanvasOrderSetter(CanvasOrderSetter setter) { canvasOrderSetter() = std::move(setter); }

 private:
  static CanvasOrderSetter& canvasOrderSetter() {
    static CanvasOrderSetter setter;
    return setter;
  }
};

}  // namespace Kel
