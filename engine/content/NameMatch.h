#pragma once
#include <string>
#include <string_view>

namespace eng {

// Bundle and asset names are matched without regard to (ASCII) case.
bool NamesMatch(std::string_view a, std::string_view b);
std::string LowerAscii(std::string_view text);

}  // namespace eng
