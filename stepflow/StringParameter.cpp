/*
 * Registers the string binding, describing CustomValue explicitly as a std::string.
 */
#include "stepflow/StringParameter.h"

namespace Kel {

ENG_REGISTER(StringParameter) { b.Field<std::string>("CustomValue", &StringParameter::CustomValue); }

}  // namespace Kel
