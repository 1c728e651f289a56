#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kel::ThingText {

// The text form of things: "type_id:count[,extra,...]", several joined by "#".

// Split at every character of separators, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
// A decimal 32-bit integer with an optional sign and surrounding blanks.
bool ParseInt32(std::string_view text, int32_t& out);

}  // namespace Kel::ThingText
