#pragma once

namespace Kel {

// How a paper scroll deforms what lies past its mark line: bent up around the line, or
// rolled up into a shrinking spiral.
enum class EScrollMode { Tear = 0, Scroll = 1 };

}  // namespace Kel
