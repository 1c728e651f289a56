#include "world/plots/ClearItem.h"

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "world/level/LevelMgr.h"
#include "world/plots/AreaItem.h"
#include "world/plots/BoxRewardItem.h"
#include "world/plots/PlotAreaMgr.h"
#include "world/plots/RewardItemFields.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(ClearItem) { ClearItem::DescribeFields(b); }

void ClearItem::DescribeFields(eng::TypeBuilder<ClearItem>& b) {
  b.Field("clearItemType", &ClearItem::clearItemType)
      .Field("totalClearTime", &ClearItem::totalClearTime)
      .Field("itemId", &ClearItem::itemId)
      .Field("areaId", &ClearItem::areaId)
      .Field("size", &ClearItem::size)
      .Field("areaItemList", &ClearItem::areaItemList)
      .Field("rewardItem", &ClearItem::rewardItem)
      .Field("itemObj", &ClearItem::itemObj);
}

BoxRewardItem* ClearItem::boxRewardItem() {
  // Taken when the item wakes, or later once the box's model is there.
  if (!_boxRewardItem && clearItemType == EClearItemType::KBoxItem && itemObj)
    _boxRewardItem = eng::Ref<BoxRewardItem>(itemObj->GetComponent<BoxRewardItem>());
  return _boxRewardItem.get();
}

void ClearItem::Awake() { boxRewardItem(); }

void ClearItem::OnEnable() {
  if (BoxRewardItem* box = boxRewardItem()) {
    eng::Ref<ClearItem> self(this);
    box->CilckEvent.AddListener([self] {
      if (ClearItem* item = self.get()) item->ClickRewardBox();
    });
  }
}

void ClearItem::OnDisable() {
  if (BoxRewardItem* box = _boxRewardItem.get()) box->CilckEvent.RemoveAllListeners();
}

// The cells it covers name it back.
void ClearItem::OnDestroy() { areaItemList.clear(); }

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

bool ClearItem::IsBoxOpenable() const {
  const PlotAreaMgr* plots = PlotAreaMgr::Instance();
  return clearItemData && clearItemData->isFinish && !clearItemData->isRewarded && plots &&
         plots->CheckAroundHaveEmptyInDir4(areaId);
}

void ClearItem::UpdateClearItem() {
  BoxRewardItem* box = boxRewardItem();
  // An opening box has been paid for: its panel stays hidden until it is gone.
  if (!box || box->IsOpening()) return;
  if (!IsBoxOpenable()) {
    box->BoxLock();
    return;
  }
  box->BoxUnLock();
  if (LevelMgr* level = LevelMgr::Instance(); level && level->IsOpenGuideBox() <= 0) {
    level->SetGuideBoxAreaId(areaId);
    // The guide belongs to the idle world's screen; entering the idle world shows it.
    if (level->CurSceneState() == EGameSceneState::KIdo) level->OpenGuideBox();
  }
}

void ClearItem::ClickRewardBox() {
  BoxRewardItem* box = boxRewardItem();
  if (!box || box->IsOpening() || !IsBoxOpenable() || !box->JudgeCurExpendList()) return;
  // The costs are taken now, not when the animation ends: a second box tapped meanwhile
  // sees what is left. The record is kept as rewarded first, so a kill before the reward
  // is paid loses that one reward instead of opening the box for free a second time.
  clearItemData->isRewarded = true;
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Save();
  GameData& data = GameData::Instance();
  for (const RewardItem& cost : box->expendList) data.AddPlayerMaterials(cost.rewardType, -cost.rewardNum, cost.rewardId);
  eng::Ref<ClearItem> self(this);
  box->DoOpenBox(areaId, [self] {
    if (ClearItem* item = self.get()) item->OnBoxOpened();
  });
}

void ClearItem::OnBoxOpened() {
  if (BoxRewardItem* box = _boxRewardItem.get()) GameData::Instance().AddPlayerMaterials(box->rewardItem);
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  RemoveClearItemData(plots ? plots->GetAreaItemByIndex(areaId) : nullptr);
}

void ClearItem::RemoveClearItemData(AreaItem* targetArea) {
  if (targetArea) targetArea->OnBoxRewarded();
}

}  // namespace Kel
