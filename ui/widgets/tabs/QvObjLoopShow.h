#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class GameObject;
}

namespace Kel {

// Shows the first 1, 2, ... n objects of a list in turn, one step every loopTimes frames
// (-1: every frame, 0: never), like a loading indicator.
class QvObjLoopShow : public eng::Behaviour {
  ENG_TYPE(QvObjLoopShow, eng::Behaviour)

 public:
  std::vector<eng::Ref<eng::GameObject>> objTab;
  int m_index = 0;
  int loopTimes = 15;
  int m_times = 0;
  bool isStart = false;

  void StartPlayImg();
  void StopPlayImg();
  // Object i is active exactly when i <= index.
  void SetObjShow(int index);
  void Update() override;
};

}  // namespace Kel
