#pragma once
#include "stepflow/StepOperation.h"

namespace Kel::ops {

// The shared ending of the condition operations: a true result (after IsReverse) completes
// unbroken; a false one completes broken, or with IsLoop waits for the next pass.
inline void Conclude(StepOperation& op, bool value, bool isReverse, bool isLoop) {
  const bool result = isReverse ? !value : value;
  if (isLoop) {
    if (result) op.End(false);
    return;
  }
  op.End(!result);
}

}  // namespace Kel::ops
