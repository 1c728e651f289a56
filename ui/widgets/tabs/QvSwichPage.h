#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "ui/widgets/ButtonListeners.h"

namespace eng {
class Button;
}

namespace Kel {

// Page buttons: the pressed one moves to the front of the drawing order (last sibling),
// the others to the back, so they end up before it in reverse order.
class QvSwichPage : public eng::Behaviour {
  ENG_TYPE(QvSwichPage, eng::Behaviour)

 public:
  std::vector<eng::Ref<eng::Button>> PageButtonTab;

  void Awake() override;
  void OnDestroy() override { m_listeners.RemoveAll(); }
  void SetPageBtnOrder(eng::Button* curBtn);
  void SetPageBtnByIndex(int index);

 private:
  ButtonListeners m_listeners;
};

}  // namespace Kel
