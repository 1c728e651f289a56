#pragma once
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/paths/Error.h"
#include "core/paths/FileHelper.h"

namespace Kel::FileHelper {

// One move or delete job: checks the source on the caller's thread, moves or deletes on a
// pool worker, and reports its finish on the main thread through the run loop.
//   state -1: the destination is deleted (a file only the local manifest lists).
//   state 0 / 1: the source replaces the destination by rename; the destination is left
//                whole when the source is missing or the move fails, and both report an
//                error record (code -1).
//   other negative states: the source is deleted.
// A source whose file name begins with an ignore entry is left alone.
class FileCoper : public std::enable_shared_from_this<FileCoper> {
 public:
  using ProgressCallback = std::function<void(FileCoper& coper, int curCnt, int totalCnt)>;
  using FinishCallback = std::function<void(FileCoper& coper, const std::shared_ptr<Error>& error)>;

  static std::shared_ptr<FileCoper> Create(std::string rawPath, std::string destPath, int state);

  void Start(std::string_view ignoreFileName, FinishCallback finishCallback, ProgressCallback progressCallback = {});
  void AddIgnoreEntry(std::string_view name);
  // Runs a finish or progress event's listener (main thread).
  void Operate(FileCoperEvent& e);

  // The steps of Start, for callers that drive them themselves.
  bool Open();
  void ThreadTask();

  const std::string& fileRawPath() const { return fileRawPath_; }
  const std::string& destPath() const { return destPath_; }
  int state() const { return state_; }
  void SetState(int state) { state_ = state; }
  const std::shared_ptr<Error>& error() const { return error_; }
  bool canMove() const { return m_canMove; }

  FileCoper(std::string rawPath, std::string destPath, int state);

 private:
  bool IsIgnored() const;
  void Fail(std::string description);

  std::string fileRawPath_;
  std::string destPath_;
  std::shared_ptr<Error> error_;
  bool fi = false;  // the source was there when Open looked
  int state_ = 0;
  bool m_canMove = true;
  std::set<std::string, std::less<>> ignoreFile;
  ProgressCallback m_onFileCoperProgress;
  FinishCallback m_onFileCoperFinish;
};

}  // namespace Kel::FileHelper
