#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace Kel {

class AreaItem;
class PlotAreaCtrl;

// The scene's maps from grid index to cell and from plot index to plot. Authored as lists of
// the cells and plots; each is keyed by the index it carries, in authoring order.
class DictionarySerialized : public eng::Component {
  ENG_TYPE(DictionarySerialized, eng::Component)

 public:
  using AreaItemEntry = std::pair<eng::Vector2Int, eng::Ref<AreaItem>>;
  using PlotAreaCtrlEntry = std::pair<eng::Vector2Int, eng::Ref<PlotAreaCtrl>>;

  std::vector<eng::Ref<AreaItem>> areaItems;
  std::vector<eng::Ref<PlotAreaCtrl>> plotAreaCtrls;

  // The cells by index; a later cell of an index already listed replaces it (logged).
  std::vector<AreaItemEntry> areaItemDic() const;
  std::vector<PlotAreaCtrlEntry> plotAreaCtrlDic() const;

  // An inspection aid: how many cells hold each clearable template of the configuration.
  std::string GetLookString() const;

  static void DescribeFields(eng::TypeBuilder<DictionarySerialized>& b);
};

}  // namespace Kel
