/*
 * Registers the slot, the colour and the renderer reference as named fields.
 */
#include "paint/toys/MatColor.h"

namespace Kel {

ENG_REGISTER(MatColor) {
  b.Field("matIndex", &MatColor::matIndex).Field("matColor", &MatColor::matColor).Field("mRenderer", &MatColor::mRenderer);
}

}  // namespace Kel
