#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "ui/widgets/ButtonListeners.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace Kel {

// Tab buttons that switch which object of a parallel list is active: button i shows
// object i. Lists of unequal length are refused (logged, nothing bound).
class QvTabListCtrl : public eng::Behaviour {
  ENG_TYPE(QvTabListCtrl, eng::Behaviour)

 public:
  std::vector<eng::Ref<eng::Button>> tabBtnList;
  std::vector<eng::Ref<eng::GameObject>> selectTabList;
  int initSelectIndex = 0;
  int m_preIndex = 0;

  void Awake() override { Init(); }
  void OnDestroy() override { m_listeners.RemoveAll(); }
  void Init();
  void SetButtonState(int index);

 private:
  void SetTabActive(int index, bool active);
  ButtonListeners m_listeners;
};

}  // namespace Kel
