#pragma once
#include "engine/object/Ref.h"
#include "world/actors/ActorAttributes.h"

namespace Kel {

class ConstructionItem;

// The attributes of a building: its construction model and whether it has begun (its
// saved record handed over).
class BuildingAttributes : public ActorAttributes {
  ENG_TYPE(BuildingAttributes, ActorAttributes)

 public:
  eng::Ref<ConstructionItem> _modelItem;
  bool IsBegan = false;

  static void DescribeFields(eng::TypeBuilder<BuildingAttributes>& b);

 protected:
  BuildingAttributes() = default;
};

}  // namespace Kel
