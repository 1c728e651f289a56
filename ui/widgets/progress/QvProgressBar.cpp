/*
 * Keeps no value of its own: the image's fill amount is the state, so GetValue returns the clamped
 * figure, or 0 without an image.
 */
#include "ui/widgets/progress/QvProgressBar.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/ui/Image.h"

namespace Kel {

ENG_REGISTER(QvProgressBar) {
  b.Field("background", &QvProgressBar::background).Field("forground", &QvProgressBar::forground);
}

void QvProgressBar::SetValue(int value, int maxValue) {
  if (maxValue == 0) {
    Log::Error("QvProgressBar.SetValue: maxValue is 0; the bar is left as it is");
    return;
  }
  // Both are cast before dividing; integer division would turn 3 / 4 into 0 instead of 0.75.
  SetValue(static_cast<float>(value) / static_cast<float>(maxValue));
}

void QvProgressBar::SetValue(float percent) {
  if (eng::Image* fill = forground.get()) fill->SetFillAmount(std::clamp(percent, 0.0f, 1.0f));
}

float QvProgressBar::GetValue() const {
  const eng::Image* fill = forground.get();
  return fill ? fill->fillAmount() : 0.0f;
}

}  // namespace Kel
