#include "engine/ui/RectMask2D.h"

namespace eng {

ENG_REGISTER(RectMask2D) {}

}  // namespace eng
