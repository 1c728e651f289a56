#pragma once
#include <initializer_list>
#include <vector>

#include "engine/math/GradientKey.h"

namespace eng {

// A colour over [0, 1], blended linearly between keys. Keys may come in any order (they
// are authored as text); no keys evaluate to white, one key to its colour everywhere, and
// times outside the keyed span hold the nearest end.
struct Gradient {
  std::vector<GradientKey> keys;

  Gradient() = default;
  Gradient(std::initializer_list<GradientKey> k) : keys(k) {}

  Color Evaluate(float time) const;
  bool empty() const { return keys.empty(); }

  friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace eng
