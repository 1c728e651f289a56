#pragma once
#include "engine/math/Vector2Int.h"

namespace eng {
class Component;
}

namespace Kel {

// The idle world's managers as the scene-state controller drives them: the plots, the
// buildings and the workers. The managers install one with LevelMgr::SetIdleWorld; without
// one the controller runs an empty world (nothing begins, nothing is saved).
class IIdleWorld {
 public:
  virtual ~IIdleWorld() = default;
  virtual void BeginPlots() {}
  virtual void BeginBuildings() {}
  virtual void BeginWorkers() {}
  virtual void SaveWorkers() {}
  virtual void SaveBuildings() {}
  virtual void SavePlots() {}
  // A worker standing on the map (its component), or null.
  virtual eng::Component* RandomPlayerInMap() { return nullptr; }
  // True when the cell holds a reward box with an empty cell beside it, so the first-box
  // guide can point at it.
  virtual bool IsGuideBoxCell(const eng::Vector2Int& /*cell*/) { return false; }
};

}  // namespace Kel
