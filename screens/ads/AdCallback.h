#pragma once
#include <functional>
#include <string>

namespace Kel {

// What the ad layer calls back with: a text (the ad's tag, or empty).
using AdCallback = std::function<void(const std::string&)>;

}  // namespace Kel
