#pragma once
#include <cstdint>

namespace Kel {

// Tells two reports of the same reporting class apart.
enum class EnumSameClassType : int32_t { kOne = 1, kTwo = 2, kThree = 3 };

}  // namespace Kel
