#include "content/hotfix/StringEx.h"

#include <algorithm>

namespace Kel {
namespace {
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool StringEx::Contains(std::string_view source, std::string_view value, StringComparison comparisonType) {
  switch (comparisonType) {
    case StringComparison::CurrentCultureIgnoreCase:
    case StringComparison::InvariantCultureIgnoreCase:
    case StringComparison::OrdinalIgnoreCase:
      return std::search(source.begin(), source.end(), value.begin(), value.end(),
                         [](char a, char b) { return Fold(a) == Fold(b); }) != source.end();
    default:
      return source.find(value) != std::string_view::npos;
  }
}

}  // namespace Kel
