#pragma once

namespace Kel {

// The states of a worker; None is never registered.
enum class EPlayerState { None = 0, Idle = 1, Move = 2, Wait = 3, Work = 4, Built = 5 };

}  // namespace Kel
