/*
 * UpdateTextValue works out the step size and starts the Count routine, which adds it to a running
 * float and shows the whole part.
 */
#include "ui/widgets/text/QvTextChange.h"

#include <string>

#include "engine/ui/Text.h"

namespace Kel {

ENG_REGISTER(QvTextChange) {
  b.Field("changeSpeed", &QvTextChange::changeSpeed).Field("changeTime", &QvTextChange::changeTime);
}

void QvTextChange::Awake() { m_text = GetComponent<eng::Text>(); }

void QvTextChange::Show(int value) {
  if (eng::Text* text = m_text.get()) text->SetText(std::to_string(value));
}

void QvTextChange::UpdateTextValue(int minValue, int maxValue, std::function<void()> closeEvt) {
  m_endFun = std::move(closeEvt);
  m_min = minValue;
  m_max = maxValue;
  m_result = static_cast<float>(minValue);
  // No steps means no step size: the end value shows at once.
  m_delta = changeSpeed > 0 ? (static_cast<float>(maxValue) - static_cast<float>(minValue)) / changeSpeed : 0.0f;
  StartRoutine(Count(maxValue));
}

eng::Routine QvTextChange::Count(int maxValue) {
  for (int i = 0; static_cast<float>(i) < changeSpeed; ++i) {
    // From 0 to 10 in 4 steps m_delta is 2.5, so the text reads 2, 5, 7, 10.
    m_result += m_delta;
    Show(static_cast<int>(m_result));
    co_await eng::WaitForSecondsRealtime(changeTime);
  }
  // Rounding in the float sum can leave the last step just under the end value, which the cast
  // would show as one less.
  Show(maxValue);
  if (m_endFun) m_endFun();
}

}  // namespace Kel
