#pragma once
#include <chrono>
#include <memory>

#include "core/data/BaseGameData.h"

namespace Kel {

// A start-up stopwatch on the base data's class; it reads and writes no preference.
class TimeData : public BaseGameData {
 public:
  static TimeData& Instance();
  static void ResetInstance();

  void RecordBeginTime();
  void RecordOverTime();
  std::chrono::system_clock::duration GetIntervalTime() const { return m_overTime - m_beginTime; }

 protected:
  void Init() override {}

 private:
  static std::unique_ptr<TimeData> m_s_instance;
  std::chrono::system_clock::time_point m_beginTime{};
  std::chrono::system_clock::time_point m_overTime{};
};

}  // namespace Kel
