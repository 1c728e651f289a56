#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/log/LogPart.h"

namespace Kel {

// Fills a composite format: "{0}", "{1}", ... stand for the values in order, optionally
// with an alignment and a number format ("{0,8}", "{1:F2}", "{2:D3}", "{3:X2}", "{4:N0}");
// "{{" and "}}" are literal braces. A placeholder whose index has no value is kept as
// written, so a faulty format still shows what was meant.
std::string CompositeFormat(std::string_view format, std::span<const LogPart> values);
void AppendCompositeFormat(std::string& out, std::string_view format, std::span<const LogPart> values);

inline std::string CompositeFormat(std::string_view format, std::initializer_list<LogPart> values) {
  return CompositeFormat(format, std::span<const LogPart>(values.begin(), values.size()));
}

}  // namespace Kel
