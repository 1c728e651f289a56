/*
 * Names the stages of a house, from undecided to finished.
 */
#pragma once

namespace Kel {

enum class EHouseState { Init = 0, WaitForProgress = 1, ReadyToBuilt = 2, BeingBuilt = 3, Avaliable = 4 };

}  // namespace Kel
