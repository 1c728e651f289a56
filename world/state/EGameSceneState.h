#pragma once
#include <cstdint>

namespace Kel {

// Where the game scene is: the ready room, the idle world, making a toy, squeezing one.
enum class EGameSceneState : int32_t { KReadyDiy = 0, KIdo = 1, KDiy = 2, KRavage = 3 };

}  // namespace Kel
