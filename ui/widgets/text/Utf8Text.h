#pragma once
#include <cstddef>
#include <string_view>

namespace Kel {

// Character counts and cuts of UTF-8 text by code point, so a cut never splits a sequence.
// A byte that does not continue a sequence starts a character of its own (stray or broken
// bytes count one each).
struct Utf8Text {
  static bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

  static size_t Length(std::string_view text) {
    size_t n = 0;
    for (char c : text) n += Continues(c) ? 0 : 1;
    return n;
  }

  // The byte offset where character `index` begins (text.size() past the end).
  static size_t Offset(std::string_view text, size_t index) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
      if (Continues(text[i])) continue;
      if (seen++ == index) return i;
    }
    return text.size();
  }

  static std::string_view Prefix(std::string_view text, size_t count) { return text.substr(0, Offset(text, count)); }

  // The first byte of character `index`, or '\0' past the end.
  static char LeadByte(std::string_view text, size_t index) {
    const size_t at = Offset(text, index);
    return at < text.size() ? text[at] : '\0';
  }
};

}  // namespace Kel
