/*
 * Gives the operations a text form for event payloads and a choice between two clocks.
 */
#include "stepflow/ops/OperationSupport.h"

#include <cstdint>

#include "engine/object/Object.h"
#include "engine/time/Time.h"

namespace Kel::ops {

// any_cast matches only the exact stored type and converts nothing, so each supported type is
// asked for in turn.
std::string PayloadText(const std::any& payload) {
  if (!payload.has_value()) return {};
  if (const auto* s = std::any_cast<std::string>(&payload)) return *s;
  if (const auto* c = std::any_cast<const char*>(&payload)) return *c ? *c : "";
  if (const auto* b = std::any_cast<bool>(&payload)) return *b ? "True" : "False";
  if (const auto* i = std::any_cast<int>(&payload)) return std::to_string(*i);
  if (const auto* l = std::any_cast<int64_t>(&payload)) return std::to_string(*l);
  if (const auto* f = std::any_cast<float>(&payload)) {
    // to_string writes six decimals: 2.5 becomes "2.500000" and is trimmed to "2.5", while 3 is
    // trimmed to "3." and then loses its point as well.
    std::string text = std::to_string(*f);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  }
  if (const auto* d = std::any_cast<double>(&payload)) {
    std::string text = std::to_string(*d);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
  }
  return {};
}

float Now(bool unscaled) { return unscaled ? eng::Time::unscaledTime() : eng::Time::time(); }

}  // namespace Kel::ops
