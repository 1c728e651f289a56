#pragma once
#include "ui/screens/AlterManager.h"

namespace Kel {

// The game's alert windows: the framework's dialogs from the template "alertView" of the
// bundle "base", under the UI root's high layer, closed together by CloseAll.
class AlterManager : public Game::AlterManager {};

}  // namespace Kel
