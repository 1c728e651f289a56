#pragma once
#include "world/level/IIdleWorld.h"

namespace Kel {

// The idle world of the game scene: its plot manager, building manager and worker registry,
// each reached through its scene singleton, so a scene without one of them simply has none.
class SceneIdleWorld : public IIdleWorld {
 public:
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
