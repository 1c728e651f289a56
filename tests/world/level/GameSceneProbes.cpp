// The registrations of the game scene fixture's probe steps, stand-ins and stand-in page.
#include "tests/world/level/GameSceneFixture.h"

namespace Kel {

ENG_REGISTER(ChooseModelProbe) {}
ENG_REGISTER(ShowModelProbe) {}
ENG_REGISTER(SqueezeProbe) {}
ENG_REGISTER(BoardStandIn) {}
ENG_REGISTER(PinchStandIn) {}
KEL_REGISTER_VIEW(IdleStandInView);

}  // namespace Kel
