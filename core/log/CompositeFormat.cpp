/*
 * Expands placeholders in a format text in a single left-to-right scan, appending to the caller's
 * string. AppendCompositeFormat splits each item into index, alignment and number format,
 * FormatNumber renders the value if it knows the format, and the result is padded to the width.
 * Faulty items are copied through instead of raising an error, so a bad log format cannot stop the
 * caller.
 */
#include "core/log/CompositeFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Kel {
namespace {

// Succeeds only if the whole text, apart from outer blanks, is one integer. On failure out may
// already hold a leading number ("12a" leaves 12), so callers have to go by the return value.
bool ParseInt(std::string_view text, int& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "-1234567.50" -> "-1,234,567.50".
std::string Grouped(const std::string& digits) {
  const size_t start = !digits.empty() && digits.front() == '-' ? 1 : 0;
  const size_t point = digits.find('.');
  const size_t intEnd = point == std::string::npos ? digits.size() : point;
  std::string out = digits.substr(0, start);
  for (size_t i = start; i < intEnd; ++i) {
    // A comma goes in wherever a multiple of three digits remains: for 1234567 before index 1 (six
    // left) and index 4 (three left). Starting past the sign and testing i > start keeps "-123"
    // from becoming "-,123".
    if (i > start && (intEnd - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  out.append(digits, intEnd, std::string::npos);
  return out;
}

// Formats a number by a standard format text; false when the format is not one we know.
bool FormatNumber(const LogPart& value, std::string_view formatSpec, std::string& out) {
  // A false return is not an error to the caller, which then uses the value's plain text.
  if (formatSpec.empty() || value.kind() == LogPart::Kind::Text) return false;
  const char letter = formatSpec.front();
  // Stays negative when no precision is given, which selects two decimals for F and N and no
  // padding for D and X.
  int precision = -1;
  if (formatSpec.size() > 1 && !ParseInt(formatSpec.substr(1), precision)) return false;
  // Bounds the digits a format text can request, both for the decimals in the fixed buffer and for
  // the zero padding.
  if (precision > 64) return false;
  char buffer[128];
  switch (letter) {
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int digits = precision < 0 ? 2 : precision;
      std::snprintf(buffer, sizeof(buffer), "%.*f", digits, value.real());
      out = (letter == 'N' || letter == 'n') ? Grouped(buffer) : buffer;
      return true;
    }
    case 'D':
    case 'd':
    case 'X':
    case 'x': {
      if (value.kind() != LogPart::Kind::Integer) return false;
      const bool hex = letter == 'X' || letter == 'x';
      const int64_t v = value.integer();
      // Hex shows the two's complement bits; decimal keeps the sign in front of the padding.
      // (of a 32-bit value when it fits, as for the usual int).
      const bool fits32 = v >= INT32_MIN && v <= INT32_MAX;
      // The 32-bit cut makes -1 print as FFFFFFFF under X; a value outside that range shows its
      // 64-bit pattern.
      const uint64_t bits = fits32 ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
      // Negated as unsigned because the smallest int64_t has no positive counterpart and negating
      // it as signed would overflow.
      const uint64_t magnitude = hex ? bits : (v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
      auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), magnitude, hex ? 16 : 10);
      (void)ec;
      std::string digits(buffer, end);
      // std::to_chars writes hex digits in lower case.
      if (letter == 'X') std::transform(digits.begin(), digits.end(), digits.begin(), ::toupper);
      // The precision is a minimum digit count, not a limit. The sign is added after padding, so
      // -5 under D3 gives "-005", four characters.
      if (precision > 0 && digits.size() < static_cast<size_t>(precision))
        digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
      out = (!hex && v < 0 ? "-" : "") + digits;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void AppendCompositeFormat(std::string& out, std::string_view format, std::span<const LogPart> values) {
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}' ) {
      // A pair collapses to one brace; a lone closing brace is also written as it stands.
      if (i + 1 < format.size() && format[i + 1] == '}') ++i;
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const size_t close = format.find('}', i);
    // Without a closing brace the rest of the text cannot be a placeholder, so it is copied
    // verbatim and the scan ends.
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      return;
    }
    const std::string_view item = format.substr(i + 1, close - i - 1);
    const size_t colon = item.find(':');
    std::string_view head = item.substr(0, colon);
    const std::string_view formatSpec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    int alignment = 0;
    // Searched only in front of the colon, so a comma inside the number format is not taken for an
    // alignment.
    const size_t comma = head.find(',');
    bool ok = true;
    if (comma != std::string_view::npos) {
      ok = ParseInt(head.substr(comma + 1), alignment);
      head = head.substr(0, comma);
    }
    int index = -1;
    // The range check guards the values[index] access below; an empty or non-numeric index fails
    // here too.
    ok = ok && ParseInt(head, index) && index >= 0 && static_cast<size_t>(index) < values.size();
    if (!ok) {
      out.append(format.substr(i, close - i + 1));
      i = close;
      continue;
    }
    // Declared outside the condition because text may become a view into it and is read until the
    // padding is done.
    std::string formatted;
    std::string_view text = values[index].text();
    if (FormatNumber(values[index], formatSpec, formatted)) text = formatted;
    // The sign picks the side: "abc" with alignment 8 gets five blanks in front, with -8 five
    // behind. Text longer than the width is not cut.
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (alignment > 0 && text.size() < width) out.append(width - text.size(), ' ');
    out.append(text);
    if (alignment < 0 && text.size() < width) out.append(width - text.size(), ' ');
    // Continues at the closing brace, which the loop's increment then skips.
    i = close;
  }
}

std::string CompositeFormat(std::string_view format, std::span<const LogPart> values) {
  std::string out;
  out.reserve(format.size() + 16 * values.size());
  AppendCompositeFormat(out, format, values);
  return out;
}

}  // namespace Kel
