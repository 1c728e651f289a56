/*
 * Registers CustomValue, the one field this binding adds to its base's.
 */
#include "stepflow/BoolParameter.h"

namespace Kel {

ENG_REGISTER(BoolParameter) { b.Field<bool>("CustomValue", &BoolParameter::CustomValue); }

}  // namespace Kel
