/*
 * Turns the scene's authored lists of cells and plots into lists keyed by grid index, and counts
 * the cells per clearable template. Both maps come from the one helper Keyed and differ only in
 * how the index is read. Each call builds a new list, so PlotAreaMgr::Begin walks it once and
 * stores the cells in its own array.
 */
#include "world/plots/DictionarySerialized.h"

#include <map>

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "world/plots/AreaItem.h"
#include "world/plots/PlotAreaConfiguration.h"
#include "world/plots/PlotAreaCtrl.h"

namespace Kel {

ENG_REGISTER(DictionarySerialized) { DictionarySerialized::DescribeFields(b); }

void DictionarySerialized::DescribeFields(eng::TypeBuilder<DictionarySerialized>& b) {
  b.Field("areaItems", &DictionarySerialized::areaItems).Field("plotAreaCtrls", &DictionarySerialized::plotAreaCtrls);
}

namespace {

template <class Entry, class T, class IndexOf>
std::vector<Entry> Keyed(const std::vector<eng::Ref<T>>& list, IndexOf indexOf, const char* what) {
  std::vector<Entry> out;
  std::map<eng::Vector2Int, size_t> at;
  for (const eng::Ref<T>& ref : list) {
    // Empty references are dropped here, so users of the result may dereference an entry's second
    // without a check, as GetLookString does.
    if (!ref) continue;
    const eng::Vector2Int index = indexOf(*ref);
    if (auto it = at.find(index); it != at.end()) {
      Log::Error("DictionarySerialized: two", what, "at", index.x, index.y, "; the later one is kept");
      // The later one takes over the earlier one's position: A at (0,0), B at (1,0) and C at (0,0)
      // give C, B.
      out[it->second].second = ref;
      continue;
    }
    // The size before the append is the position the new entry is about to get.
    at[index] = out.size();
    out.emplace_back(index, ref);
  }
  return out;
}

}  // namespace

std::vector<DictionarySerialized::AreaItemEntry> DictionarySerialized::areaItemDic() const {
  return Keyed<AreaItemEntry>(areaItems, [](const AreaItem& a) { return a.areaItemIndex; }, "cells");
}

std::vector<DictionarySerialized::PlotAreaCtrlEntry> DictionarySerialized::plotAreaCtrlDic() const {
  return Keyed<PlotAreaCtrlEntry>(plotAreaCtrls, [](const PlotAreaCtrl& p) { return p.plotAreaIndex; }, "plots");
}

std::string DictionarySerialized::GetLookString() const {
  const PlotAreaConfiguration* config = gameObject()->GetComponentInParent<PlotAreaConfiguration>();
  std::string text = "统计数量-----------------------------------------------";
  if (!config) return text;
  const auto& prefabs = config->clearPrefabs;
  std::vector<int> counts(prefabs.size(), 0);
  for (const AreaItemEntry& entry : areaItemDic()) {
    const int index = entry.second->clearprefabIndex;
    // Cells whose index names no template are left out, which also keeps the access to counts in
    // range.
    if (index >= 0 && index < static_cast<int>(prefabs.size()) && prefabs[index]) ++counts[index];
  }
  for (size_t i = 0; i < prefabs.size(); ++i)
    if (prefabs[i]) text = text + "\n" + prefabs[i]->name() + ": " + std::to_string(counts[i]);
  return text;
}

}  // namespace Kel
