#pragma once
#include "world/actors/ActorAttributes.h"

namespace Kel {

// The attributes of a building: whether it has begun (its saved record handed over).
// Houses add their construction model.
class BuildingAttributes : public ActorAttributes {
  ENG_TYPE(BuildingAttributes, ActorAttributes)

 public:
  bool IsBegan = false;

  static void DescribeFields(eng::TypeBuilder<BuildingAttributes>& b);

 protected:
  BuildingAttributes() = default;
};

}  // namespace Kel
