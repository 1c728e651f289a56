/*
 * Registers the state name and the position as fields by name.
 */
#include "paint/toys/FallToyAni.h"

namespace Kel {

ENG_REGISTER(FallToyAni) { b.Field("Name", &FallToyAni::Name).Field("Pos", &FallToyAni::Pos); }

}  // namespace Kel
