#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace Kel {

// An unlocked shape, stored as {"shapeId": n}. Records are told apart by identity only:
// two records with one id are still two records.
struct UnlockShape {
  int32_t shapeId = 0;
};

using UnlockShapeList = std::vector<std::shared_ptr<UnlockShape>>;

}  // namespace Kel
