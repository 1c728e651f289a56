#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Kel {

// Member readers for records filled from JSON by name, as the server replies are read: a
// member that is absent or null keeps the record's default; a member of the wrong kind is
// reported and also keeps the default. Integers accept JSON integers, integral numbers and
// decimal texts; texts accept strings and the text form of other plain values.
namespace JsonMembers {

// The object parsed from text, or a discarded value (and a log line naming what) when the
// text is not a JSON object.
nlohmann::json ParseObject(std::string_view text, std::string_view what);

void Read(const nlohmann::json& object, const char* key, int32_t& out);
void Read(const nlohmann::json& object, const char* key, std::optional<std::string>& out);

}  // namespace JsonMembers

}  // namespace Kel
