/*
 * Registers the two names as fields, each under its member's name.
 */
#include "paint/toys/CookieMatPicture.h"

namespace Kel {

ENG_REGISTER(CookieMatPicture) {
  b.Field("nameMat", &CookieMatPicture::nameMat).Field("namePicture", &CookieMatPicture::namePicture);
}

}  // namespace Kel
