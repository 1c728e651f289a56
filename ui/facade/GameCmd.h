#pragma once
#include "ui/facade/Command.h"

namespace Kel {

// The base of every command of the framework.
class GameCmd : public Command {};

}  // namespace Kel
