/*
 * Keeps reset functions without duplicates and runs them in the order registered; ResetAll leaves
 * the list filled, so it can be called again.
 */
#include "core/singleton/SingletonRegistry.h"

#include <algorithm>
#include <vector>

namespace Kel {
namespace {
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

void SingletonRegistry::Register(void (*reset)()) {
  auto& resets = Resets();
  if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void SingletonRegistry::ResetAll() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace Kel
