/*
 * Reads members of JSON objects into typed fields without throwing on bad input. ParseObject turns
 * a text into an object or a discarded value, and the Read overloads fetch a member through
 * Member, assign it if it fits, and otherwise log it through WrongKind and leave out untouched.
 */
#include "core/data/JsonMembers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/log/Log.h"

namespace Kel::JsonMembers {

namespace {

const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

void WrongKind(const char* key, const nlohmann::json& value) {
  // The replace handler keeps dump from throwing when the value holds invalid UTF-8.
  Log::Warn(std::string("JSON member \"") + key + "\" has an unexpected value: " +
            value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

nlohmann::json ParseObject(std::string_view text, std::string_view what) {
  // The last argument turns exceptions off, so a syntax error gives a discarded value instead.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error(std::string(what) + ": reply is not a JSON object");
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return j;
}

void Read(const nlohmann::json& object, const char* key, int32_t& out) {
  const nlohmann::json* v = Member(object, key);
  if (!v) return;
  constexpr double kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  if (v->is_number_integer()) {
    // Unsigned values are compared as unsigned: 3000000000 fails the test and ends in the warning
    // rather than turning negative.
    if (v->is_number_unsigned()) {
      uint64_t u = v->get<uint64_t>();
      if (u <= static_cast<uint64_t>(kMax)) return void(out = static_cast<int32_t>(u));
    } else {
      int64_t i = v->get<int64_t>();
      if (i >= kMin && i <= kMax) return void(out = static_cast<int32_t>(i));
    }
  } else if (v->is_number_float()) {
    double d = v->get<double>();
    // 2.0 is taken as 2, while 2.5 and 1e10 are refused.
    if (std::floor(d) == d && d >= kMin && d <= kMax) return void(out = static_cast<int32_t>(d));
  } else if (v->is_string()) {
    const std::string& s = v->get_ref<const std::string&>();
    int32_t parsed = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
    // The whole text must be the number: "12" is taken, but "12a", " 12" and "+12" are refused.
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return void(out = parsed);
  }
  WrongKind(key, *v);
}

void Read(const nlohmann::json& object, const char* key, std::optional<std::string>& out) {
  const nlohmann::json* v = Member(object, key);
  if (!v) return;
  if (v->is_string()) return void(out = v->get<std::string>());
  // Numbers and booleans become their JSON text, such as 5 to "5"; arrays and objects fall through
  // to the warning.
  if (v->is_primitive()) return void(out = v->dump());
  WrongKind(key, *v);
}

}  // namespace Kel::JsonMembers
