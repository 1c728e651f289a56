#pragma once

namespace Kel {

// Which result of its source a wire follows. kTrue and kFalse leave condition operations only.
enum class EWiredOption {
  kNormal = 0,
  kTrue = 1,
  kFalse = 2,
};

}  // namespace Kel
