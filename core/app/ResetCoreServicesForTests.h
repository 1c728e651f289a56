#pragma once

namespace Kel {

// Forgets every class-wide state of the core services: bus listeners, singleton instances
// (of every type that held one), the shared singleton root, the run loop's queue, timed
// events, the routine tool's queues, the path service and the log (file closed, clock
// restored). Tests call it before and after each case, around their own engine.
void ResetCoreServicesForTests();

}  // namespace Kel
