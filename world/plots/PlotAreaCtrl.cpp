/*
 * Registers a plot's authored index, cell parent and cell list as fields; the plot does no work of
 * its own here.
 */
#include "world/plots/PlotAreaCtrl.h"

#include "engine/scene/Transform.h"
#include "world/plots/AreaItem.h"

namespace Kel {

ENG_REGISTER(PlotAreaCtrl) { PlotAreaCtrl::DescribeFields(b); }

void PlotAreaCtrl::DescribeFields(eng::TypeBuilder<PlotAreaCtrl>& b) {
  b.Field("plotAreaIndex", &PlotAreaCtrl::plotAreaIndex)
      .Field("areaItemParent", &PlotAreaCtrl::areaItemParent)
      .Field("m_areaItemList", &PlotAreaCtrl::m_areaItemList);
}

}  // namespace Kel
