/*
 * Holds the authored sizes and templates of the map and shares one configuration through a static
 * instance. Awake claims that instance and OnDestroy gives it up; PlotAreaMgr::Begin reads the
 * sizes and the cell list through it, so the configuration has to wake before Begin runs. The
 * authoring helpers edit and search the cell list by the index each cell carries.
 */
#include "world/plots/PlotAreaConfiguration.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/plots/AreaItem.h"
#include "world/plots/DictionarySerialized.h"
#include "world/plots/EBoxType.h"

namespace Kel {

ENG_REGISTER(PlotAreaConfiguration) { PlotAreaConfiguration::DescribeFields(b); }

void PlotAreaConfiguration::DescribeFields(eng::TypeBuilder<PlotAreaConfiguration>& b) {
  b.Field("plotAreaParent", &PlotAreaConfiguration::plotAreaParent)
      .Field("plotAreaHorizontalCount", &PlotAreaConfiguration::plotAreaHorizontalCount)
      .Field("plotAreaVerticalCount", &PlotAreaConfiguration::plotAreaVerticalCount)
      .Field("plotAreaHorizontalDistance", &PlotAreaConfiguration::plotAreaHorizontalDistance)
      .Field("plotAreaVerticalDistance", &PlotAreaConfiguration::plotAreaVerticalDistance)
      .Field("plotAreaPrefab", &PlotAreaConfiguration::plotAreaPrefab)
      .Field("boxRewardComPre", &PlotAreaConfiguration::boxRewardComPre)
      .Field("boxRewardSpecPre", &PlotAreaConfiguration::boxRewardSpecPre)
      .Field("areaPrefab", &PlotAreaConfiguration::areaPrefab)
      .Field("areaHorizontalCount", &PlotAreaConfiguration::areaHorizontalCount)
      .Field("areaVerticalCount", &PlotAreaConfiguration::areaVerticalCount)
      .Field("areaDistance", &PlotAreaConfiguration::areaDistance)
      .Field("dictionarySerialized", &PlotAreaConfiguration::dictionarySerialized)
      .Field("clearPrefabs", &PlotAreaConfiguration::clearPrefabs);
}

void PlotAreaConfiguration::Awake() {
  // A second configuration that wakes while the first is held changes nothing.
  if (!s_instance) s_instance = eng::Ref<PlotAreaConfiguration>(this);
}

void PlotAreaConfiguration::OnDestroy() {
  // Only the holder clears the instance, so destroying another configuration leaves it in place.
  if (s_instance.raw() == this) s_instance = nullptr;
}

void PlotAreaConfiguration::UpdateClearItemDic(const eng::Vector2Int& index, AreaItem* areaItem) {
  if (!dictionarySerialized || !areaItem) return;
  auto& list = dictionarySerialized->areaItems;
  areaItem->areaItemIndex = index;  // a cell's index is its key
  // Another cell already at this index gives up its slot to areaItem, which keeps the list's
  // order. With no such cell, areaItem is appended unless it is listed already, as when a cell
  // merely moves to a new index.
  for (eng::Ref<AreaItem>& ref : list)
    if (ref && ref.get() != areaItem && ref->areaItemIndex == index) {
      ref = eng::Ref<AreaItem>(areaItem);
      return;
    }
  if (std::none_of(list.begin(), list.end(), [&](const eng::Ref<AreaItem>& r) { return r.get() == areaItem; }))
    list.emplace_back(areaItem);
}

AreaItem* PlotAreaConfiguration::CheckAreaItem(const eng::Vector2Int& index) const {
  if (!dictionarySerialized) return nullptr;
  // The list is not sorted by index, so it is walked from the start, and the first match is
  // returned.
  for (const eng::Ref<AreaItem>& ref : dictionarySerialized->areaItems)
    if (ref && ref->areaItemIndex == index) return ref.get();
  return nullptr;
}

eng::GameObject* PlotAreaConfiguration::GetBoxRewardPreByType(EBoxType boxType) const {
  switch (boxType) {
    case EBoxType::KSpceil: return boxRewardSpecPre.get();
    case EBoxType::KCommon: return boxRewardComPre.get();
    // KNone has no template, so callers must expect null.
    default: return nullptr;
  }
}

}  // namespace Kel
