// A second translation unit with a service type of the same name as one in
// EngineServiceTest.cpp, each in its own anonymous namespace.
#include "engine/time/Engine.h"

namespace eng {
namespace {

struct World {
  int bodies = 100;
};

}  // namespace

int BodiesOfTheOtherUnitsWorld(Engine& engine) { return engine.Service<World>().bodies; }

}  // namespace eng
