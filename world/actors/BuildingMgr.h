#pragma once
#include <memory>
#include <vector>

#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/object/Ref.h"
#include "world/actors/IBuilding.h"
#include "world/saves/AllBuildingData.h"

namespace Kel {

// Every building of the game scene in registration order, their saved records under
// "IdleBuildingsKey", and the bonus each builder adds to a house's build speed.
class BuildingMgr : public SingletonMonoBehavior<BuildingMgr> {
  ENG_TYPE(BuildingMgr, eng::Behaviour)

 public:
  float _playerBuiltRatio = 5;

  float PlayerBuiltRatio() const { return _playerBuiltRatio; }
  bool IsBegan() const { return m_isBegan; }

  void RegisterBuilding(IBuilding* building);
  // Once: reads the records and begins every building, a house with its record (made and
  // kept when it had none).
  void Begin();
  void Save();

  template <class T>
  T* GetBuildingByType(EBuildingType type) {
    for (IBuilding* b : Buildings())
      if (b->BuildingType() == type) return b->Cast<T>();
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetBuildingsByType(EBuildingType type) {
    std::vector<T*> out;
    for (IBuilding* b : Buildings())
      if (b->BuildingType() == type)
        if (T* t = b->Cast<T>()) out.push_back(t);
    return out;
  }
  // The registered buildings that still exist, in registration order.
  std::vector<IBuilding*> Buildings() const;
  const std::shared_ptr<AllBuildingData>& allData() const { return _allData; }

  static void DescribeFields(eng::TypeBuilder<BuildingMgr>& b);

 protected:
  // Installs the idle world with the scene-state controller.
  void Init() override;

 private:
  struct Registered {
    IBuilding* building;
    eng::Ref<eng::Component> alive;
  };
  std::vector<Registered> _buildings;
  std::shared_ptr<AllBuildingData> _allData;
  bool m_isBegan = false;
};

}  // namespace Kel
