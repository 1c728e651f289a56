#pragma once
#include <memory>

#include "core/paths/Error.h"
#include "core/paths/FileHelper.h"
#include "core/runloop/RunloopObserver.h"

namespace Kel::FileHelper {

// A copier's report, run on the main thread by the run loop.
class FileCoperEvent : public RunloopObserver {
 public:
  static constexpr int s_fileHandleProgress = 1;
  static constexpr int s_fileHandleFinish = 2;

  void Operate() override;
  void Reset() override;

  std::shared_ptr<FileCoper> handleFile;
  std::shared_ptr<Error> error_;
  int curCnt = 0;
  int totalCnt = 0;
  int evtType = 0;
};

}  // namespace Kel::FileHelper
