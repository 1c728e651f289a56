/*
 * Keeps one opener for the whole program and hands it each reward, or logs a warning while none is
 * set.
 */
#include "world/plots/IngredientScreen.h"

#include "core/log/Log.h"

namespace Kel {

namespace {

// A function-local static is built on first use, so SetOpener works even during static
// initialisation.
IngredientScreen::Opener& Installed() {
  static IngredientScreen::Opener opener;
  return opener;
}

}  // namespace

void IngredientScreen::SetOpener(Opener opener) { Installed() = std::move(opener); }

void IngredientScreen::Open(const RewardItem& reward) {
  if (Installed()) Installed()(reward);
  else Log::Warn("IngredientScreen: no ingredient window to show item", reward.rewardId);
}

}  // namespace Kel
