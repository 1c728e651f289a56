#pragma once
#include <vector>

namespace Kel {

class MathUtil {
 public:
  // num distinct integers in draw order, each uniform in [min, max) from the engine's
  // random generator; a repeated draw is drawn again. Asking for more numbers than the
  // range holds gives an empty array and a log line (it could never finish).
  static std::vector<int> GetRandomNum(int num, int min, int max);
};

}  // namespace Kel
