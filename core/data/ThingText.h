#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/Log.h"

namespace Kel::ThingText {

// The text form of things: "type_id:count[,extra,...]", several joined by "#".

// Split at every character of separators, keeping empty pieces.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
// A decimal 32-bit integer with an optional sign and surrounding blanks.
bool ParseInt32(std::string_view text, int32_t& out);

// Things of one kind from their joined text; none (logged) when a piece does not parse.
// Pieces of type 0 are left out.
template <class Thing>
std::vector<Thing> ParseList(const std::string& text, const char* kind) {
  std::vector<Thing> things;
  for (std::string_view part : Split(text, "#")) {
    Thing thing;
    if (!Thing::TryParse(std::string(part), thing)) {
      Log::Error(std::string(kind) + ": not a thing text: " + text);
      return {};
    }
    if (thing.GetType() != 0) things.push_back(std::move(thing));
  }
  return things;
}

template <class Thing>
std::string JoinList(const std::vector<Thing>& things) {
  std::string s;
  for (size_t i = 0; i < things.size(); ++i) s += (i ? "#" : "") + things[i].ToString();
  return s;
}

}  // namespace Kel::ThingText
