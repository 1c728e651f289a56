/*
 * Registers the shapes' common base, whose one described field is the colour.
 */
#include "pkg/softbody/EmitterShape.h"

namespace pkg::softbody {

ENG_REGISTER(EmitterShape) { EmitterShape::DescribeFields(b); }

void EmitterShape::DescribeFields(eng::TypeBuilder<EmitterShape>& b) { b.Field("color", &EmitterShape::color_); }

}  // namespace pkg::softbody
