/*
 * Subtracts the clock reading saved at begin from the current one on each update; a WaitTime of 0
 * ends on the first update.
 */
#include "stepflow/ops/WaitSeconds.h"

#include "stepflow/ops/OperationSupport.h"

namespace Kel {

ENG_REGISTER(WaitSeconds) {
  b.Field("WaitTime", &WaitSeconds::WaitTime).Field("IgnoreTimeScale", &WaitSeconds::IgnoreTimeScale);
}

void WaitSeconds::OnBegin() { _beginTime = ops::Now(IgnoreTimeScale); }

void WaitSeconds::OnUpdate() {
  if (ops::Now(IgnoreTimeScale) - _beginTime >= WaitTime) End(false);
}

}  // namespace Kel
