#pragma once
#include "world/level/IIdleWorld.h"

namespace Kel {

// The idle world as the scene-state controller drives it: the plots, the buildings and
// the workers of the game scene, reached through their scene singletons. Installed by the
// managers as they wake, so a scene with an idle world begins and saves it.
class IdleWorld : public IIdleWorld {
 public:
  // Installs an IdleWorld with the controller unless another world is installed.
  static void Install();

  void BeginPlots() override;
  void BeginBuildings() override;
  void BeginWorkers() override;
  void SaveWorkers() override;
  void SaveBuildings() override;
  void SavePlots() override;
  eng::Component* RandomPlayerInMap() override;
  bool IsGuideBoxCell(const eng::Vector2Int& cell) override;
};

}  // namespace Kel
