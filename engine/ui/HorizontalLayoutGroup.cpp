/*
 * Registers the row layout type, whose passes are defined inline.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace eng {

ENG_REGISTER(HorizontalLayoutGroup) {}

}  // namespace eng
