#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/TypeRegistry.h"

namespace Kel {

// A pool of colours for an area: the recommended colours are always offered, the random
// ones fill the rest. The offer is drawn once per count asked for and kept.
class AreaColor : public eng::Serializable {
  ENG_TYPE(AreaColor, void)

 public:
  int listNum = 4;
  std::vector<eng::Color> recommandColors;
  std::vector<eng::Color> randomColors;

  // count colours (fewer when the pool is smaller) in random order, every recommended one
  // among them while count allows; the same list again until another count is asked for.
  std::vector<eng::Color> GetColors(int count);
  // The first recommended colour; with none, an error line and (0, 0, 0, 0).
  eng::Color GetRecommandColor() const;

 private:
  std::vector<eng::Color> _colors;
  int m_cachedCount = -1;  // the count _colors was drawn for; -1 before the first draw
};

}  // namespace Kel
