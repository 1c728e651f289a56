/*
 * Hands the event to the copier it holds; Reset drops both shared pointers so a recycled event
 * keeps nothing alive.
 */
#include "core/runloop/FileCoperEvent.h"

#include "core/runloop/FileCoper.h"

namespace Kel::FileHelper {

void FileCoperEvent::Operate() {
  if (handleFile) handleFile->Operate(*this);
}

void FileCoperEvent::Reset() {
  handleFile.reset();
  error_.reset();
  curCnt = 0;
  totalCnt = 0;
  evtType = 0;
}

}  // namespace Kel::FileHelper
