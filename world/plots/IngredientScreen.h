#pragma once
#include <functional>

#include "world/state/RewardItem.h"

namespace Kel {

// How a reward box shows the ingredient it gave: through the ingredient window, which its
// screen installs here. Without one the box logs that there is no window; the ingredient
// is credited all the same.
class IngredientScreen {
 public:
  using Opener = std::function<void(const RewardItem&)>;
  static void SetOpener(Opener opener);
  static void Open(const RewardItem& reward);
};

}  // namespace Kel
