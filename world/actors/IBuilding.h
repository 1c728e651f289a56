#pragma once
#include <any>

#include "world/actors/EBuildingType.h"

namespace eng {
class Component;
}

namespace Kel {

// A building of the idle world as the building manager and the plots see it.
class IBuilding {
 public:
  virtual ~IBuilding() = default;
  virtual EBuildingType BuildingType() const = 0;
  virtual int ID() const = 0;
  // Hands the building its saved record (a std::shared_ptr<HouseData> for a house); only
  // the first call counts.
  virtual void Begin(const std::any& data) = 0;
  // The component that is this building, for liveness checks.
  virtual eng::Component* BuildingComponent() = 0;

  template <class T>
  T* Cast() {
    return dynamic_cast<T*>(this);
  }
};

}  // namespace Kel
