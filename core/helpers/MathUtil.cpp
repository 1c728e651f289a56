/*
 * Draws distinct random integers by rejecting repeats, after checking that the range can supply
 * enough of them.
 */
#include "core/helpers/MathUtil.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/random/Random.h"
#include "engine/time/Engine.h"

namespace Kel {

std::vector<int> MathUtil::GetRandomNum(int num, int min, int max) {
  std::vector<int> out;
  if (num <= 0) return out;
  // Widened before subtracting: from -2000000000 to 2000000000 the range is 4000000000, which
  // overflows a 32-bit int.
  const long long range = (long long)max - (long long)min;
  if (range < num) {
    Log::Error("MathUtil.GetRandomNum: cannot draw", num, "distinct numbers from", min, "to", max);
    return out;
  }
  eng::Random& random = eng::Engine::Current().random();
  out.reserve(size_t(num));
  while (int(out.size()) < num) {
    const int n = random.Range(min, max);
    // Repeats grow likelier as the range fills: the fifth of 5 numbers from [0, 5) takes about
    // five draws on average.
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  }
  return out;
}

}  // namespace Kel
