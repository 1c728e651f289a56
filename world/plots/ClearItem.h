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
#include "world/state/RewardItem.h"

namespace eng {
class GameObject;
}

namespace Kel {

class AreaItem;
class BoxRewardItem;

// A clearable item of the idle world (grass, wood or stone, cleared by workers, or a reward
// box, opened by a tap) on one or more cells; its progress is a saved record keyed by itemId.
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
  RewardItem rewardItem{EMaterialsType::KNone, 0, 0};  // paid when work clears it
  eng::Ref<eng::GameObject> itemObj;  // the model; a box's carries its BoxRewardItem

  // Takes its record from the plot manager (made and kept when there is none); an item of
  // no clear time is finished from the start.
  void InitData();
  // A box's state: open to a tap while finished, not yet rewarded and beside a free cell,
  // else locked. Other items have none.
  void UpdateClearItem();
  // The item leaves the map through the cell that finished it.
  void RemoveClearItemData(AreaItem* targetArea);
  // A tap on the box: opens it when it is unlocked, not opening and its costs are held.
  void ClickRewardBox();
  void SetItemId(const std::string& id) { itemId = ITEM_ID_PREFIX + id; }
  BoxRewardItem* boxRewardItem();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void DescribeFields(eng::TypeBuilder<ClearItem>& b);

 private:
  bool IsBoxOpenable() const;
  void OnBoxOpened();

  eng::Ref<BoxRewardItem> _boxRewardItem;
};

}  // namespace Kel
