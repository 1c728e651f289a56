/*
 * Registers the fields that buildings add; the ConstructionItem include completes the type that
 * the header only declares for _modelItem.
 */
#include "world/actors/BuildingAttributes.h"

#include "world/houses/ConstructionItem.h"

namespace Kel {

ENG_REGISTER(BuildingAttributes) { BuildingAttributes::DescribeFields(b); }

void BuildingAttributes::DescribeFields(eng::TypeBuilder<BuildingAttributes>& b) {
  b.Field("_modelItem", &BuildingAttributes::_modelItem).Field("IsBegan", &BuildingAttributes::IsBegan);
}

}  // namespace Kel
