/*
 * Registers the Vector3 binding, describing CustomValue explicitly as an eng::Vector3.
 */
#include "stepflow/Vector3Parameter.h"

namespace Kel {

ENG_REGISTER(Vector3Parameter) { b.Field<eng::Vector3>("CustomValue", &Vector3Parameter::CustomValue); }

}  // namespace Kel
