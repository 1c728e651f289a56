#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "world/actors/MoveAttributes.h"
#include "world/saves/PlayerData.h"

namespace eng {
class CapsuleCollider;
}

namespace Kel {

class AreaItem;

// A worker's tuning and what it is doing: its saved record, its job cell and the path there.
class PlayerAttributes : public MoveAttributes {
  ENG_TYPE(PlayerAttributes, MoveAttributes)

 public:
  std::string workAnim = "work";
  eng::Ref<eng::CapsuleCollider> capsuleCollider;
  std::vector<eng::Vector2Int> pathCasheList;
  std::shared_ptr<PlayerData> playerData;
  eng::Ref<AreaItem> TarAreaItem;

  static void DescribeFields(eng::TypeBuilder<PlayerAttributes>& b);
};

}  // namespace Kel
