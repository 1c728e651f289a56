#pragma once
#include <any>

#include "world/actors/AIActor.h"
#include "world/actors/BuildingAttributes.h"
#include "world/actors/BuildingMgr.h"
#include "world/actors/IBuilding.h"

namespace Kel {

// An actor that stands on the grid, keyed by the id of its saved record; it registers with
// the building manager when it wakes (the manager's object comes first in the scene) and
// gets its record once through Begin. D derives from BuildingAttributes.
template <class A, class D, class E>
class Building : public AIActor<A, D, E>, public IBuilding {
 public:
  int _id = 0;

  void Awake() override {
    AIActor<A, D, E>::Awake();
    if (BuildingMgr* mgr = BuildingMgr::Instance()) mgr->RegisterBuilding(this);
  }

  int ID() const override { return _id; }
  void Begin(const std::any& data) override {
    D* a = this->attributes();
    if (!a || a->IsBegan) return;
    a->IsBegan = true;
    OnBegin(data);
  }
  eng::Component* BuildingComponent() override { return this; }

 protected:
  virtual void OnBegin(const std::any& /*data*/) {}
};

}  // namespace Kel
