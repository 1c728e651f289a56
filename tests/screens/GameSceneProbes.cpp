// The game scene fixture's registrations, once in this test program too.
#include "tests/world/level/GameSceneProbes.cpp"  // NOLINT(bugprone-suspicious-include)
