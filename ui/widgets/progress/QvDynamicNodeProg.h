#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "pkg/tween/Tween.h"
#include "ui/widgets/progress/EDynamicNodeType.h"

namespace eng {
class RectTransform;
}

namespace Kel {

class QvProgressBar;

// A progress bar with node markers that slide into place along it from the left, and a
// handle that can run along it.
class QvDynamicNodeProg : public eng::Behaviour {
  ENG_TYPE(QvDynamicNodeProg, eng::Behaviour)

 public:
  std::vector<float> m_nodeValues;  // not used
  eng::Ref<eng::RectTransform> nodePrefab;
  eng::Ref<QvProgressBar> nbProgressBar;
  float m_progWidth = 0;
  EDynamicNodeType eDynamicNodeType = EDynamicNodeType::kHorizontal;
  float gap = 0;
  std::function<void()> m_initComplete;  // not used
  eng::Ref<eng::RectTransform> handle;

  void Awake() override;
  void SetValue(float prog);
  float GetValue() const;
  void Reset() { SetValue(0); }
  // Where a value sits along the bar, in the fill image's parent space: 0.5 is the fill
  // image's own position, 0 and 1 half a bar length before and after it.
  eng::Vector3 GetNodeOffset(float value) const;
  // Places a node per value, last first; with `immediately`, `gap` seconds apart (the name
  // is the other way round, and callers rely on it), else all in one frame.
  void Init(std::vector<float> nodeValues, bool immediately, std::function<void()> initComplete);
  // Runs the bar and the handle from 0 to 1 over duration seconds.
  pkg::tween::TweenPtr Runing(float duration);

 private:
  eng::Routine PlaceNodes(std::vector<float> nodeValues, bool immediately, std::function<void()> initComplete);
  eng::RectTransform* FillRect() const;
};

}  // namespace Kel
