/*
 * Lists MatSortList with the type registry under the member's own name.
 */
#include "paint/toys/ColorSortCtrl.h"

namespace Kel {

ENG_REGISTER(ColorSortCtrl) { b.Field("MatSortList", &ColorSortCtrl::MatSortList); }

}  // namespace Kel
