#include "core/utils/GameUtil.h"

#include <cmath>

namespace Kel {

float GameUtil::StandardRot(float value) {
  double angle = value;
  if (angle > 180.0) angle -= 360.0;
  // nearbyint rounds half to even in the default rounding mode.
  return static_cast<float>(std::nearbyint(angle * 100.0) / 100.0);
}

}  // namespace Kel
