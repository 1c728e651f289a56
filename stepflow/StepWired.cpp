/*
 * Describes a wire's option and both ends to the type registry.
 */
#include "stepflow/StepWired.h"

void eng::StructTraits<Kel::StepWired>::Describe(eng::TypeBuilder<Kel::StepWired>& b) {
  b.Field("Option", &Kel::StepWired::Option).Field("Left", &Kel::StepWired::Left).Field("Right", &Kel::StepWired::Right);
}
