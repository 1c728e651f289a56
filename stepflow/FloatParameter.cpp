/*
 * Registers the operation's own float under the name CustomValue.
 */
#include "stepflow/FloatParameter.h"

namespace Kel {

ENG_REGISTER(FloatParameter) { b.Field<float>("CustomValue", &FloatParameter::CustomValue); }

}  // namespace Kel
