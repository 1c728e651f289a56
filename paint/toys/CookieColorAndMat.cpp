/*
 * Lists lsColorName with the type registry under the member's own name.
 */
#include "paint/toys/CookieColorAndMat.h"

namespace Kel {

ENG_REGISTER(CookieColorAndMat) { b.Field("lsColorName", &CookieColorAndMat::lsColorName); }

}  // namespace Kel
