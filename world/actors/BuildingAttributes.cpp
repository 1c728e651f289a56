#include "world/actors/BuildingAttributes.h"

namespace Kel {

ENG_REGISTER(BuildingAttributes) { BuildingAttributes::DescribeFields(b); }

void BuildingAttributes::DescribeFields(eng::TypeBuilder<BuildingAttributes>& b) {
  b.Field("IsBegan", &BuildingAttributes::IsBegan);
}

}  // namespace Kel
