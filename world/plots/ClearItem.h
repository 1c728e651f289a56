#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "world/plots/EClearItemType.h"
#include "world/plots/GridIndexFields.h"
#include "world/saves/ClearItemData.h"

namespace eng {
class GameObject;
}

namespace Kel {

class AreaItem;

// A clearable item of the idle world (grass, wood, stone or a reward box) on one or more
// cells; its progress is a saved record keyed by itemId.
class ClearItem : public eng::Behaviour {
  ENG_TYPE(ClearItem, eng::Behaviour)

 public:
  static constexpr const char* ITEM_ID_PREFIX = "ClearItemId";

  std::shared_ptr<ClearItemData> clearItemData;
  EClearItemType clearItemType = EClearItemType::KGrassItem;
  float totalClearTime = 5;  // seconds of work
  std::string itemId;
  eng::Vector2Int areaId;  // the anchor cell
  eng::Vector2Int size{1, 1};
  std::vector<eng::Ref<AreaItem>> areaItemList;  // every cell it covers
  eng::Ref<eng::GameObject> itemObj;

  // Takes its record from the plot manager (made and kept when there is none); an item of
  // no clear time is finished from the start.
  void InitData();
  // The box state of a reward box; other items have none.
  void UpdateClearItem();
  void SetItemId(const std::string& id) { itemId = ITEM_ID_PREFIX + id; }

  static void DescribeFields(eng::TypeBuilder<ClearItem>& b);
};

}  // namespace Kel
