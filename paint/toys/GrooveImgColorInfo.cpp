/*
 * Registers the picture name and the colour text as named fields.
 */
#include "paint/toys/GrooveImgColorInfo.h"

namespace Kel {

ENG_REGISTER(GrooveImgColorInfo) {
  b.Field("imgName", &GrooveImgColorInfo::imgName).Field("colorStr", &GrooveImgColorInfo::colorStr);
}

}  // namespace Kel
