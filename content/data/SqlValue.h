#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace Kel {

// A value bound to a "?" of an SQL text: null, integer, real or text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

template <class T>
SqlValue ToSqlValue(const T& value) {
  if constexpr (std::is_same_v<T, SqlValue>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T>) {
    return SqlValue(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return SqlValue(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return SqlValue();
  } else {
    return SqlValue(std::string(value));
  }
}

// The value as the key of a result cache entry: kind and text, so 1 and '1' differ.
std::string SqlValueKey(const SqlValue& value);

}  // namespace Kel
