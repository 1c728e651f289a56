#pragma once
#include <algorithm>
#include <string_view>

namespace Kel {

// Orders texts as their ASCII lower-case forms, for maps whose keys ignore case.
struct CaseInsensitiveLess {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return Lower(x) < Lower(y);
    });
  }
  static char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

}  // namespace Kel
