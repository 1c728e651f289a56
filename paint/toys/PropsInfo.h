#pragma once
#include <string>

#include "engine/object/TypeRegistry.h"
#include "world/state/EItemType.h"

namespace Kel {

// An item offered in a list: its kind and name, a colour as text and a value text.
class PropsInfo : public eng::Serializable {
  ENG_TYPE(PropsInfo, void)

 public:
  EItemType itemType = EItemType::kNone;
  std::string itemName;
  std::string refColor;
  std::string value;
};

}  // namespace Kel
