/*
 * Measures the clearing work on one cell, pays the reward and frees the cell. Work is clock time:
 * the record holds the start of the running stretch, and haveWorkTime what earlier stretches
 * earned. UpdateClearBarValue opens and advances a stretch, StopWork banks it, and once the total
 * is passed OnWorkFinish saves, rewards and removes the item. A box stays in place until
 * OnBoxRewarded finds it rewarded. One item can cover several cells, and removing it cleans them
 * all.
 */
#include "world/plots/AreaItem.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tween.h"
#include "world/actors/IBuilding.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/plots/ClearItem.h"
#include "world/plots/ItemTipsCtrl.h"
#include "world/plots/PlotAreaMgr.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(AreaItem) { AreaItem::DescribeFields(b); }

void AreaItem::DescribeFields(eng::TypeBuilder<AreaItem>& b) {
  b.Field("isFirstClear", &AreaItem::isFirstClear)
      .Field("clearprefabIndex", &AreaItem::clearprefabIndex)
      .Field("m_preClearprefabIndex", &AreaItem::m_preClearprefabIndex)
      .Field("clearItemType", &AreaItem::clearItemType)
      .Field("areaItemIndex", &AreaItem::areaItemIndex)
      .Field("clearItem", &AreaItem::clearItem)
      .Field("sliderCanvas", &AreaItem::sliderCanvas)
      .Field("clearSlider", &AreaItem::clearSlider)
      .Field("awardTips", &AreaItem::awardTips);
}

// In seconds, with the fraction kept by dividing by 1000.0.
double AreaItem::Now() {
  if (const LevelMgr* level = LevelMgr::Instance()) return level->GetCurTime() / 1000.0;
  const auto since = eng::Time::UtcNow().time_since_epoch();  // the same clock without a controller
  return std::chrono::duration<double>(since).count();
}

double AreaItem::WorkedStretch(const ClearItemData& record, double now) const {
  // A stretch ends at the last frame of work when the clock has since been set back.
  const double end = std::max(now, m_lastWorkTime);
  // With a start at 100, a last frame at 130 and a clock now at 50, the stretch is 30. The outer
  // max gives 0 when both times lie before the start.
  return std::max(0.0, end - record.startWorkTime);
}

// The raw interface pointer cannot tell that its object is gone, so the ref to its component is
// asked first and null is returned once that is destroyed.
IBuilding* AreaItem::Building() const { return m_buildingAlive ? m_building : nullptr; }

void AreaItem::SetBuilding(IBuilding* building) {
  m_building = building;
  m_buildingAlive = eng::Ref<eng::Component>(building ? building->BuildingComponent() : nullptr);
}

void AreaItem::InitClearItemData() {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (!clearItem) {
    if (plots) plots->SetAreaWalkable(areaItemIndex, true);
    return;
  }
  clearItem->InitData();
  const auto& record = clearItem->clearItemData;
  // Work finished and rewarded earlier leaves nothing to show, so the item goes without a notice
  // to the plots.
  if (record && record->isFinish && record->isRewarded) RemoveClearItem(false);
}

void AreaItem::UpdateClearBarStatus(bool show) {
  if (sliderCanvas) sliderCanvas->SetActive(show);
  if (clearSlider) clearSlider->gameObject()->SetActive(show);
}

void AreaItem::UpdateClearBarValue() {
  if (!clearItem) return;
  const double now = Now();
  std::shared_ptr<ClearItemData>& record = clearItem->clearItemData;
  if (!record) {
    record = std::make_shared<ClearItemData>();
    record->itemId = clearItem->itemId;
    record->startWorkTime = now;
    if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->UpdateClearItemData(record);
  }
  // Zero means that no stretch is running, as StopWork leaves it; work resumes here with
  // haveWorkTime untouched.
  if (record->startWorkTime == 0) {
    record->startWorkTime = now;
  } else if (now < m_lastWorkTime || now < record->startWorkTime) {
    // The clock was set back: the work done so far is banked and a new stretch starts now,
    // so progress never goes back (nor below 0).
    record->haveWorkTime += WorkedStretch(*record, now);
    record->startWorkTime = now;
  }
  m_lastWorkTime = now;
  if (clearItem->totalClearTime > 0) {
    // With 20 seconds banked, a start at 100, a clock at 115 and a total of 60, progress is 35 /
    // 60, about 0.58. Time between two calls counts as work too. Exactly 1 still returns below,
    // and a total of 0 or less finishes on the first call.
    const double progress = (now - record->startWorkTime + record->haveWorkTime) / clearItem->totalClearTime;
    if (progress <= 1) {
      if (clearSlider) clearSlider->SetValue(static_cast<float>(progress));
      return;
    }
  }
  IsWorkOver = true;
  if (Player* worker = WorkPlayer.get()) worker->ClearTarAreaItem();
  // This may destroy the ClearItem that record refers into, so neither is used afterwards.
  OnWorkFinish();
  if (clearSlider) clearSlider->SetValue(1.0f);
}

// Banks the running stretch and zeroes its start, so a second call adds nothing.
void AreaItem::StopWork() {
  if (clearItem && clearItem->clearItemData && clearItem->clearItemData->startWorkTime != 0) {
    ClearItemData& record = *clearItem->clearItemData;
    record.haveWorkTime += WorkedStretch(record, Now());
    record.startWorkTime = 0;
  }
  m_lastWorkTime = 0;
  UpdateClearBarStatus(false);
}

void AreaItem::OnWorkFinish() {
  if (!clearItem) return;
  // A shared copy, because the member it comes from belongs to the item that may be removed below.
  std::shared_ptr<ClearItemData> record = clearItem->clearItemData;
  if (record) {
    record->isFinish = true;
    record->startWorkTime = 0;
    record->haveWorkTime = 0;
    record->isRewarded = clearItem->clearItemType != EClearItemType::KBoxItem;
    if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Save();
  }
  UpdateClearBarStatus(false);
  // Runs after the bar is hidden, because showing the reward turns the canvas on again, and before
  // the removal, because it reads the reward from clearItem.
  AddReward();
  if (record && record->isFinish && record->isRewarded) RemoveClearItem(true);
  else clearItem->UpdateClearItem();
}

void AreaItem::AddReward() {
  if (!clearItem || clearItem->rewardItem.rewardType == EMaterialsType::KNone) return;
  const RewardItem reward = clearItem->rewardItem;
  GameData::Instance().AddPlayerMaterials(reward);
  RewardManifestation(reward);
}

void AreaItem::RewardManifestation(const RewardItem& reward) {
  UpdateClearBarStatus(false);
  // The call above hid both canvas and slider; only the canvas comes back, so the tip shows
  // without the bar.
  if (sliderCanvas) sliderCanvas->SetActive(true);
  eng::Transform* tip = awardTips.get();
  if (!tip) return;
  tip->gameObject()->SetActive(true);
  if (ItemTipsCtrl* ctrl = tip->gameObject()->GetComponent<ItemTipsCtrl>())
    ctrl->SetItemTipsInfo(reward.rewardType, "+" + std::to_string(reward.rewardNum));
  // Each tip starts from where the authored tip stands, even when one is still rising.
  if (!m_tipRest) m_tipRest = tip->localPosition();
  const eng::Vector3 rest = *m_tipRest;
  tip->SetLocalPosition(rest);
  pkg::tween::DOKill(tip);
  // The tip may be destroyed before the tween ends, so the callback checks a ref and carries its
  // own copy of the rest position.
  eng::Ref<eng::Transform> held(tip);
  pkg::tween::DOLocalMoveY(tip, kTipRise, kTipSeconds)->OnComplete([held, rest] {
    if (eng::Transform* t = held.get()) {
      t->gameObject()->SetActive(false);
      t->SetLocalPosition(rest);
    }
  });
}

// Does nothing until the record is marked rewarded, which OnWorkFinish leaves false for a box.
void AreaItem::OnBoxRewarded() {
  const auto& record = clearItem ? clearItem->clearItemData : nullptr;
  if (record && record->isFinish && record->isRewarded) RemoveClearItem(true);
}

void AreaItem::RemoveClearItem(bool notice) {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (plots) plots->SetAreaWalkable(areaItemIndex, true);
  if (ClearItem* item = clearItem.get()) {
    // The covered cells are listed in the item, so they are cleaned before it is destroyed. This
    // cell is skipped and reset below.
    for (const eng::Ref<AreaItem>& covered : item->areaItemList)
      if (covered && covered.get() != this) covered->CleanClearItemData();
    eng::Object::Destroy(item->gameObject());
  }
  clearItemType = EClearItemType::KNone;
  clearprefabIndex = 0;
  clearItem = nullptr;
  // Comes last, so that the plots find this cell already empty and walkable.
  if (notice && plots) plots->OnAreaItemCleared(this);
}

// Resets this cell alone; destroying the shared item is left to the caller.
void AreaItem::CleanClearItemData() {
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->SetAreaWalkable(areaItemIndex, true);
  clearItem = nullptr;
  clearItemType = EClearItemType::KNone;
  clearprefabIndex = 0;
}

void AreaItem::OnAroundAreaCleared() {
  if (clearItem) clearItem->UpdateClearItem();
}

// A cell without an item counts as finished, an item without a record does not, and a box still
// waiting for its reward does.
bool AreaItem::IsFinish() const {
  return !clearItem || (clearItem->clearItemData && clearItem->clearItemData->isFinish);
}

// Takes the item away with no reward, no change to its record and no OnAreaItemCleared.
void AreaItem::DeleteClearItem() {
  if (ClearItem* item = clearItem.get()) {
    for (const eng::Ref<AreaItem>& covered : item->areaItemList)
      if (covered && covered.get() != this) covered->CleanClearItemData();
    eng::Object::DestroyImmediate(item->gameObject());
  }
  CleanClearItemData();
}

}  // namespace Kel
