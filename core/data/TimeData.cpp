/*
 * Keeps one lazily created stopwatch and stamps its two times from the UTC clock.
 */
#include "core/data/TimeData.h"

#include "engine/time/Time.h"

namespace Kel {

std::unique_ptr<TimeData> TimeData::m_s_instance;

TimeData& TimeData::Instance() {
  if (!m_s_instance) {
    m_s_instance = std::make_unique<TimeData>();
    m_s_instance->Init();
  }
  return *m_s_instance;
}

// References from earlier Instance calls dangle after this; the next call starts afresh.
void TimeData::ResetInstance() { m_s_instance.reset(); }

void TimeData::RecordBeginTime() { m_beginTime = eng::Time::UtcNow(); }

void TimeData::RecordOverTime() { m_overTime = eng::Time::UtcNow(); }

}  // namespace Kel
