/*
 * Converts names between underscore and capital-letter forms in one pass over the bytes, without
 * any locale.
 */
#include "core/helpers/StringHelper.h"

namespace Kel {

namespace {
char Lower(char c) { return StringHelper::IsUpper(c) ? char(c - 'A' + 'a') : c; }
char Upper(char c) { return StringHelper::IsLower(c) ? char(c - 'a' + 'A') : c; }
}  // namespace

std::string StringHelper::Camel(std::string_view ctx) {
  std::string out;
  out.reserve(ctx.size());
  bool raiseNext = false;
  // Matters for the first character only: a leading capital is lowered, unless an underscore
  // precedes it, so "_Func" gives "Func".
  bool lowerCapitals = !ctx.empty() && IsUpper(ctx[0]);
  for (char c : ctx) {
    if (c == '_') {
      raiseNext = true;
      lowerCapitals = false;
      continue;
    }
    if (IsUpper(c) && lowerCapitals) out.push_back(Lower(c));
    else if (IsLower(c) && raiseNext) out.push_back(Upper(c));
    else out.push_back(c);
    raiseNext = false;
    lowerCapitals = true;
  }
  return out;
}

std::string StringHelper::Snake(std::string_view ctx) {
  std::string out;
  out.reserve(ctx.size() + 4);
  for (char c : ctx) {
    // A leading capital gets its underscore too: "FuncSwitch" becomes "_func_switch", which Camel
    // turns back into "FuncSwitch".
    if (IsUpper(c)) {
      out.push_back('_');
      out.push_back(Lower(c));
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace Kel
