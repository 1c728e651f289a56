#pragma once
#include <functional>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class Text;
}

namespace Kel {

// Counts the whole number on its own text from one value to another in changeSpeed steps,
// changeTime real seconds apart, then shows the end value exactly and calls back.
class QvTextChange : public eng::Behaviour {
  ENG_TYPE(QvTextChange, eng::Behaviour)

 public:
  eng::Ref<eng::Text> m_text;
  float changeSpeed = 0;  // number of steps
  float changeTime = 0;   // seconds per step
  int m_max = 0;
  int m_min = 0;
  float m_result = 0;
  float m_delta = 0;
  std::function<void()> m_endFun;

  void Awake() override;
  void UpdateTextValue(int minValue, int maxValue, std::function<void()> closeEvt);

 private:
  eng::Routine Count(int maxValue);
  void Show(int value);
};

}  // namespace Kel
