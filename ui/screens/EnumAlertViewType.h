/*
 * Tells which alert is showing; KNone means none chosen yet.
 */
#pragma once

namespace Kel::Game {

enum class EnumAlertViewType { KOfflineReconnect = 0, KWin = 1, KNone = 2 };

}  // namespace Kel::Game
