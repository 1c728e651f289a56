/*
 * Shows one object of a list at a time, chosen by tab buttons. Init sets the starting state and
 * binds the clicks; afterwards m_preIndex names the shown tab, which SetButtonState hides before
 * showing the next.
 */
#include "ui/widgets/tabs/QvTabListCtrl.h"

#include <string>

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace Kel {

ENG_REGISTER(QvTabListCtrl) {
  b.Field("tabBtnList", &QvTabListCtrl::tabBtnList)
      .Field("selectTabList", &QvTabListCtrl::selectTabList)
      .Field("initSelectIndex", &QvTabListCtrl::initSelectIndex);
}

void QvTabListCtrl::Init() {
  if (tabBtnList.size() != selectTabList.size()) {
    Log::Error("QvTabListCtrl.Init: " + std::to_string(tabBtnList.size()) + " buttons but " +
               std::to_string(selectTabList.size()) + " tabs; nothing is bound");
    return;
  }
  eng::Ref<QvTabListCtrl> self(this);
  for (size_t i = 0; i < tabBtnList.size(); ++i) {
    // An empty button slot also leaves its object's active state untouched.
    if (!tabBtnList[i]) continue;
    const int index = static_cast<int>(i);
    m_listeners.Add(tabBtnList[i].get(), [self, index] {
      QvTabListCtrl* ctrl = self.get();
      if (ctrl && index != ctrl->m_preIndex) ctrl->SetButtonState(index);
    });
    SetTabActive(index, index == initSelectIndex);
  }
  m_preIndex = initSelectIndex;
}

void QvTabListCtrl::SetTabActive(int index, bool active) {
  // Lets initSelectIndex be -1: every bound tab starts hidden and the first click has nothing to
  // hide.
  if (index < 0 || index >= static_cast<int>(selectTabList.size())) return;
  if (eng::GameObject* tab = selectTabList[index].get()) tab->SetActive(active);
}

void QvTabListCtrl::SetButtonState(int index) {
  // Hiding comes first so that passing the current index still ends with its object active.
  SetTabActive(m_preIndex, false);
  SetTabActive(index, true);
  m_preIndex = index;
}

}  // namespace Kel
