#pragma once
#include <memory>

#include "core/paths/Error.h"
#include "core/runloop/RunloopObserver.h"

namespace Kel {

class Unzip;

// One message from an unzip worker, run on the main thread by the run loop.
class UnzipEvent : public RunloopObserver {
 public:
  static constexpr int UnzipProgress = 1;
  static constexpr int UnzipFinish = 2;

  // Queues a message for `job` (any thread).
  static void Post(std::shared_ptr<Unzip> job, int eventType, int curCount, int totalCount,
                   std::shared_ptr<Error> error);

  void Operate() override;
  void Reset() override;

  const std::shared_ptr<Unzip>& GetUnzip() const { return m_unzip; }
  const std::shared_ptr<Error>& GetError() const { return m_error; }
  int CurCount() const { return m_curCount; }
  int TotalCount() const { return m_totalCount; }
  int EventType() const { return m_eventType; }

 private:
  std::shared_ptr<Unzip> m_unzip;
  std::shared_ptr<Error> m_error;
  int m_curCount = 0;
  int m_totalCount = 0;
  int m_eventType = 0;
};

}  // namespace Kel
