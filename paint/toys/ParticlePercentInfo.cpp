/*
 * Registers percent as a field; it starts at 0.03 when nothing sets it.
 */
#include "paint/toys/ParticlePercentInfo.h"

namespace Kel {

ENG_REGISTER(ParticlePercentInfo) { b.Field("percent", &ParticlePercentInfo::percent); }

}  // namespace Kel
