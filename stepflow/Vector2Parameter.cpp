/*
 * Registers the Vector2 binding, describing CustomValue explicitly as an eng::Vector2.
 */
#include "stepflow/Vector2Parameter.h"

namespace Kel {

ENG_REGISTER(Vector2Parameter) { b.Field<eng::Vector2>("CustomValue", &Vector2Parameter::CustomValue); }

}  // namespace Kel
