#pragma once

namespace Kel {

// How hard an effect event shakes the screen.
enum class EnumShakeLevel { kLevelNone = 0, kLevel1 = 1, kLevel2 = 2, kLevel3 = 3, kLevel4 = 4, kLevel5 = 5 };

}  // namespace Kel
