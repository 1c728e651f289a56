#pragma once
// The registrations of the game-scene fixture's probe steps, stand-ins and idle page:
// include this from exactly one source file of each test program that uses the fixture.
#include "tests/world/level/GameSceneFixture.h"

namespace Kel {

ENG_REGISTER(ChooseModelProbe) {}
ENG_REGISTER(ShowModelProbe) {}
ENG_REGISTER(SqueezeProbe) {}
ENG_REGISTER(BoardStandIn) {}
ENG_REGISTER(PinchStandIn) {}
KEL_REGISTER_VIEW(IdleStandInView);

}  // namespace Kel
