#pragma once
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "world/plots/GridIndexFields.h"

namespace eng {
class Transform;
}

namespace Kel {

class AreaItem;

// One plot of the idle world, as authored: its index and the parent of its cells.
class PlotAreaCtrl : public eng::Component {
  ENG_TYPE(PlotAreaCtrl, eng::Component)

 public:
  eng::Vector2Int plotAreaIndex;
  eng::Ref<eng::Transform> areaItemParent;
  std::vector<eng::Ref<AreaItem>> m_areaItemList;

  static void DescribeFields(eng::TypeBuilder<PlotAreaCtrl>& b);
};

}  // namespace Kel
