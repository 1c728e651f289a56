#pragma once
#include "engine/object/TypeRegistry.h"
#include "stepflow/EWiredOption.h"

namespace Kel {

// A wire of a step: when the operation at `Left` completes (-1: when the step begins), the
// operation at `Right` begins, if `Option` matches how the source completed.
struct StepWired {
  EWiredOption Option = EWiredOption::kNormal;
  int Left = -1;
  int Right = 0;
};

}  // namespace Kel

template <>
struct eng::StructTraits<Kel::StepWired> {
  static constexpr const char* kTypeName = "StepWired";
  static void Describe(eng::TypeBuilder<Kel::StepWired>& b);
};
