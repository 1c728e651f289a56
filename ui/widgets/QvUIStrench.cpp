/*
 * Scales the 750 by 1334 reference size up evenly until it covers the screen's aspect, and applies
 * the result once on Awake.
 */
#include "ui/widgets/QvUIStrench.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"
#include "engine/ui/RectTransform.h"

namespace Kel {

ENG_REGISTER(QvUIStrench) {}

eng::Vector2 QvUIStrench::StrenchSize(int sw, int sh) {
  const float a = 750.0f, b = 1334.0f;
  if (sh <= 0) return {a, b};
  const float r = static_cast<float>(sw) / static_cast<float>(sh);
  int w = static_cast<int>(a), h = static_cast<int>(b);
  // A wider screen fixes the width first: 1000 by 1000 pixels gives 1334 by 2372. A taller one
  // fixes the height first: 1000 by 2000 gives 843 by 1500. Fractions are cut off.
  if (a / b < r) {
    w = static_cast<int>(std::floor(r * b));
    h = static_cast<int>(b * (static_cast<float>(w) / a));
  } else if (a / b > r) {
    h = static_cast<int>(std::floor(a / r));
    w = static_cast<int>(a * (static_cast<float>(h) / b));
  }
  return {static_cast<float>(w), static_cast<float>(h)};
}

void QvUIStrench::Awake() {
  const eng::Screen& screen = eng::Engine::Current().platform().screen();
  if (eng::RectTransform* rt = eng::RectTransform::Of(gameObject()))
    rt->SetSizeDelta(StrenchSize(screen.width(), screen.height()));
}

}  // namespace Kel
