#include "content/update/UnzipEvent.h"

#include "content/update/Unzip.h"
#include "core/runloop/Runloop.h"

namespace Kel {

void UnzipEvent::Post(std::shared_ptr<Unzip> job, int eventType, int curCount, int totalCount,
                      std::shared_ptr<Error> error) {
  auto item = Runloop::Create<UnzipEvent>();
  item->m_unzip = std::move(job);
  item->m_eventType = eventType;
  item->m_curCount = curCount;
  item->m_totalCount = totalCount;
  item->m_error = std::move(error);
  Runloop::Add(std::move(item));
}

void UnzipEvent::Operate() {
  if (m_unzip) m_unzip->Operate(*this);
}

void UnzipEvent::Reset() {
  m_unzip.reset();
  m_error.reset();
  m_curCount = 0;
  m_totalCount = 0;
  m_eventType = 0;
}

}  // namespace Kel
