#pragma once
#include <functional>

#include "engine/math/Vector2.h"

namespace Kel {

// Scale of the 2D UI root against the reference layout (750 × 1334).
class SizeHelper {
 public:
  static constexpr float kReferenceWidth = 750.0f;
  static constexpr float kReferenceHeight = 1334.0f;

  static float WidthFac();
  static float HightFac();

  // The size of the 2D UI root's rectangle; installed by the UI root. Until then the
  // reference size is assumed (factors of one).
  using RootSize = std::function<eng::Vector2()>;
  static void SetRootSize(RootSize size) { rootSize() = std::move(size); }

 private:
  static RootSize& rootSize() {
    static RootSize size;
    return size;
  }
};

}  // namespace Kel
