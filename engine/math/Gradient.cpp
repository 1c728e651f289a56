#include "engine/math/Gradient.h"

namespace eng {

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::white();
  // The nearest key at or before the time and the nearest at or after it; a scan, since
  // the keys are few and need not be sorted.
  const GradientKey* before = nullptr;
  const GradientKey* after = nullptr;
  for (const GradientKey& k : keys) {
    if (k.time <= time && (!before || k.time >= before->time)) before = &k;
    if (k.time >= time && (!after || k.time < after->time)) after = &k;
  }
  if (!before) return after->color;
  if (!after || after->time <= before->time) return before->color;
  return Color::LerpUnclamped(before->color, after->color, (time - before->time) / (after->time - before->time));
}

}  // namespace eng
