/*
 * Update counts frames while isStart is set and has SetObjShow reveal one object more at each
 * step, falling back to the first alone after the full list.
 */
#include "ui/widgets/tabs/QvObjLoopShow.h"

#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(QvObjLoopShow) {
  b.Field("objTab", &QvObjLoopShow::objTab).Field("loopTimes", &QvObjLoopShow::loopTimes).Field("isStart", &QvObjLoopShow::isStart);
}

void QvObjLoopShow::StartPlayImg() {
  isStart = true;
  m_index = 0;
  SetObjShow(m_index);
}

void QvObjLoopShow::StopPlayImg() {
  isStart = false;
  for (const auto& ref : objTab)
    if (eng::GameObject* go = ref.get()) go->SetActive(true);
}

void QvObjLoopShow::SetObjShow(int index) {
  for (size_t i = 0; i < objTab.size(); ++i)
    if (eng::GameObject* go = objTab[i].get()) go->SetActive(static_cast<int>(i) <= index);
}

void QvObjLoopShow::Update() {
  if (!isStart) return;
  ++m_times;
  // Zero must leave first, as a remainder by zero is undefined. With -1 the remainder is 0 for any
  // count.
  if (loopTimes == 0 || m_times % loopTimes != 0) return;
  if (++m_index >= static_cast<int>(objTab.size())) m_index = 0;
  SetObjShow(m_index);
}

}  // namespace Kel
