#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace eng {

// Nesting of JSON documents that arrive as content. Parsing nests without bound but does
// not recurse; what walks a tree afterwards (loaders, copies, dumps) does, so content is
// measured once, right after parsing, and refused past a depth no content needs.
class JsonDepth {
 public:
  // Levels of arrays and objects; a template's object tree takes two per generation.
  static constexpr int kMaxContentDepth = 128;

  // The depth of the deepest value (a plain value counts 1), without recursion; stops
  // counting once `limit` is passed.
  static int Measure(const nlohmann::json& value, int limit = kMaxContentDepth);
  // False, with a reason naming the limit, when `value` is nested deeper than `limit`.
  static bool Check(const nlohmann::json& value, std::string& error, int limit = kMaxContentDepth);
};

}  // namespace eng
