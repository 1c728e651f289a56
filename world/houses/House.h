#pragma once
#include "world/actors/Building.h"
#include "world/houses/EHouseState.h"
#include "world/houses/HouseAttributes.h"

namespace Kel {

// A house on a rectangle of cells: it waits until its footprint is cleared, can then be
// bought with gold, wood and stone, is built by workers over time (faster with more of
// them) and finally stands. Its progress is its saved HouseData.
class House : public Building<House, HouseAttributes, EHouseState> {
  ENG_TYPE(House, eng::Behaviour)

 public:
  EBuildingType BuildingType() const override { return EBuildingType::House; }
  EHouseState CurrentState() const { return AI ? AI->GetCurrentState() : EHouseState::Init; }
  void ChangeState(EHouseState state);
  const HouseAttributes* attributes() const;
  using Building::attributes;

  // False before the house has begun; else whether every cell of the footprint is empty.
  bool IsBuiltable() const;
  bool IsCostItemEnough() const;
  // Claims the footprint's empty walkable cells.
  void SetBuildingAreaItems();
  // The build point: the footprint's centre in the world.
  eng::Vector3 BuildPoint() const;

  void Awake() override;

  static void DescribeFields(eng::TypeBuilder<House>& b);

 protected:
  // Keeps the record and works out the footprint's cells.
  void OnBegin(const std::any& data) override;
};

}  // namespace Kel
