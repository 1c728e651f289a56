/*
 * Registers VerticalLayoutGroup as a type, describing no fields of its own.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace eng {

ENG_REGISTER(VerticalLayoutGroup) {}

}  // namespace eng
