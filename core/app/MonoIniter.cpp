#include "core/app/MonoIniter.h"

namespace Kel {

ENG_REGISTER(MonoIniter) {}

}  // namespace Kel
