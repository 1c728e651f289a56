#pragma once
#include <any>
#include <string>

namespace Kel::ops {

// The text form of a bus payload; empty for no payload or one without a text form.
std::string PayloadText(const std::any& payload);
// The game clock, or the real one.
float Now(bool unscaled);

}  // namespace Kel::ops
