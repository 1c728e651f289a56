/*
 * Registers the operation's own integer under the name CustomValue.
 */
#include "stepflow/IntParameter.h"

namespace Kel {

ENG_REGISTER(IntParameter) { b.Field<int>("CustomValue", &IntParameter::CustomValue); }

}  // namespace Kel
