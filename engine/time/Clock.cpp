/*
 * Reads seconds from the steady clock, and derives the manual clock's UTC from the seconds elapsed
 * since it was set.
 */
#include "engine/time/Clock.h"

namespace eng {

double SystemClock::Seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::chrono::system_clock::time_point ManualClock::UtcNow() const {
  using namespace std::chrono;
  // UTC set at second 10 and read at 12.5 gives the base plus 2.5 s.
  return utcBase_ + duration_cast<system_clock::duration>(duration<double>(seconds_ - utcAt_));
}

}  // namespace eng
