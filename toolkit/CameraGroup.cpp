/*
 * Registers the camera reference as a named field of the component.
 */
#include "toolkit/CameraGroup.h"

namespace Kel {

ENG_REGISTER(CameraGroup) { b.Field("gameCamera", &CameraGroup::gameCamera); }

}  // namespace Kel
