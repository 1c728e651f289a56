#pragma once

namespace Kel {

// The directions an on-screen joystick's knob may move in.
enum class JoystickDir { Horizontal = 0, Vertical = 1, Both = 2 };

}  // namespace Kel
