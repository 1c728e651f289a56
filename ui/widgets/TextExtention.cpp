/*
 * Scans a text once from left to right and replaces each known two-character code with an opening
 * colour tag, closing the previous one first so that tags never nest. For example, "a#Gb#Rc"
 * becomes "a<color=#4eff00>b</color><color=#e83828>c</color>".
 */
#include "ui/widgets/TextExtention.h"

#include <cctype>
#include <utility>

namespace Kel {
namespace {

constexpr std::pair<const char*, const char*> kCodes[] = {
    {"#G", "#4eff00"}, {"#Y", "#fcff00"}, {"#B", "#00e4ff"}, {"#W", "#ffffff"},
    {"#R", "#e83828"}, {"#U", "#41220e"}, {"#H", "#ffffff"},
};

// The classification functions of cctype accept no negative values, so bytes of non-ASCII text
// have to arrive as unsigned char.
bool IsWordChar(unsigned char c) { return std::isalnum(c) || c == '_'; }

}  // namespace

bool TextExtention::IsColorSymbol(const std::string& str) {
  for (const auto& [code, colour] : kCodes)
    if (str == code) return true;
  return false;
}

std::string TextExtention::GetColorSymbol(const std::string& str) {
  for (const auto& [code, colour] : kCodes)
    if (str == code) return colour;
  return "#ffffff";
}

std::string TextExtention::Fix(const eng::Text*, const std::string& origin) {
  std::string out;
  bool open = false;
  bool any = false;
  size_t copied = 0;
  // The bound leaves an empty text and a lone "#" at the end untouched.
  for (size_t i = 0; i + 1 < origin.size();) {
    if (origin[i] != '#' || !IsWordChar(static_cast<unsigned char>(origin[i + 1]))) {
      ++i;
      continue;
    }
    const std::string code = origin.substr(i, 2);
    if (IsColorSymbol(code)) {
      any = true;
      // Everything before copied is already in out, so unknown codes such as "#g" are carried over
      // with the plain text around them.
      out.append(origin, copied, i - copied);
      if (open) out += "</color>";
      out += "<color=" + GetColorSymbol(code) + ">";
      open = true;
      copied = i + 2;
    }
    i += 2;  // matches do not overlap
  }
  if (!any) return origin;
  out.append(origin, copied, std::string::npos);
  if (open) out += "</color>";
  return out;
}

}  // namespace Kel
