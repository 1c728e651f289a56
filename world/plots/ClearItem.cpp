#include "world/plots/ClearItem.h"

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "world/plots/AreaItem.h"
#include "world/plots/PlotAreaMgr.h"

namespace Kel {

ENG_REGISTER(ClearItem) { ClearItem::DescribeFields(b); }

void ClearItem::DescribeFields(eng::TypeBuilder<ClearItem>& b) {
  b.Field("clearItemType", &ClearItem::clearItemType)
      .Field("totalClearTime", &ClearItem::totalClearTime)
      .Field("itemId", &ClearItem::itemId)
      .Field("areaId", &ClearItem::areaId)
      .Field("size", &ClearItem::size)
      .Field("areaItemList", &ClearItem::areaItemList)
      .Field("itemObj", &ClearItem::itemObj);
}

void ClearItem::InitData() {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (itemId.empty()) Log::Error("ClearItem: an item without an id; its progress is not kept:", gameObject()->name());
  clearItemData = plots ? plots->GetClearItemDataById(itemId) : nullptr;
  if (!clearItemData) {
    clearItemData = std::make_shared<ClearItemData>();
    clearItemData->itemId = itemId;
    if (plots) plots->UpdateClearItemData(clearItemData);
  }
  if (totalClearTime <= 0.01f) {
    clearItemData->isFinish = true;
    clearItemData->isRewarded = clearItemData->isRewarded || clearItemType != EClearItemType::KBoxItem;
  }
  UpdateClearItem();
}

void ClearItem::UpdateClearItem() {}

}  // namespace Kel
