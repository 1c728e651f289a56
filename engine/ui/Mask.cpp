/*
 * Registers Mask with showMaskGraphic as its one described field.
 */
#include "engine/ui/Mask.h"

namespace eng {

ENG_REGISTER(Mask) { Mask::DescribeFields(b); }

void Mask::DescribeFields(TypeBuilder<Mask>& b) { b.Field("showMaskGraphic", &Mask::showMaskGraphic_); }

}  // namespace eng
