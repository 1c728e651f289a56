/*
 * Registers toggle, the only field the base adapter offers by name.
 */
#include "screens/analytics/BaseAnalysis.h"

namespace Kel {

ENG_REGISTER(BaseAnalysis) { b.Field("toggle", &BaseAnalysis::toggle); }

}  // namespace Kel
