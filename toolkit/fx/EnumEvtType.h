#pragma once

namespace Kel {

// What an effect event does.
enum class EnumEvtType { kTrans = 0, kFX = 1, kStopFrame = 2, kShakeScreen = 3, kAtkEvt = 4 };

}  // namespace Kel
