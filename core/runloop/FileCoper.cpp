/*
 * Moves or deletes one file and reports the outcome through the run loop. Start stores the
 * callbacks, lets Open check the files on the calling thread and posts ThreadTask, which queues a
 * finish event; Operate runs the callback for it. Fields are shared with the worker without a
 * lock, so settings belong before Start.
 */
#include "core/runloop/FileCoper.h"

#include <algorithm>
#include <filesystem>

#include "core/log/Log.h"
#include "core/runloop/FileCoperEvent.h"
#include "core/runloop/Runloop.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"

namespace fs = std::filesystem;

namespace Kel::FileHelper {

FileCoper::FileCoper(std::string rawPath, std::string destPath, int state)
    : fileRawPath_(std::move(rawPath)), destPath_(std::move(destPath)), state_(state) {}

std::shared_ptr<FileCoper> FileCoper::Create(std::string rawPath, std::string destPath, int state) {
  // The job has to be owned by a shared_ptr, because Start and ThreadTask call shared_from_this.
  return std::make_shared<FileCoper>(std::move(rawPath), std::move(destPath), state);
}

void FileCoper::AddIgnoreEntry(std::string_view name) {
  if (name.empty()) return;  // an empty prefix would match every file
  std::string entry(name);
  std::replace(entry.begin(), entry.end(), '\\', '/');
  ignoreFile.insert(std::move(entry));
}

void FileCoper::Start(std::string_view ignoreFileName, FinishCallback finishCallback,
                      ProgressCallback progressCallback) {
  AddIgnoreEntry(ignoreFileName);
  m_onFileCoperFinish = std::move(finishCallback);
  m_onFileCoperProgress = std::move(progressCallback);
  // The result is not tested: a failure stays in error_ and reaches the caller with the finish
  // event.
  Open();
  if (!eng::Engine::HasCurrent()) {
    Log::Error("FileCoper: no engine to run the job on");
    return;
  }
  Runloop::Instance();  // the worker's finish is handed back through it
  // The captured pointer keeps the job alive until the worker is done, even if the caller drops
  // its own.
  eng::Engine::Current().threadPool().Post([self = shared_from_this()] { self->ThreadTask(); });
}

void FileCoper::Fail(std::string description) { error_ = std::make_shared<Error>(-1, std::move(description)); }

bool FileCoper::Open() {
  std::error_code ec;
  if (state_ != -1) {
    fi = fs::is_regular_file(fileRawPath_, ec);
    if (!fi) Fail(fileRawPath_ + " is not exist!");
    // A move replaces the destination by rename on the worker, once the source is known
    // to be there; deleting it here would lose a good local file to a missing source.
    return true;
  }
  // State -1 deletes right here, on the calling thread. An absent destination is no error.
  if (fs::exists(destPath_, ec) && !fs::remove(destPath_, ec)) {
    Fail(ec.message());
    return false;
  }
  return true;
}

bool FileCoper::IsIgnored() const {
  std::string_view name = fileRawPath_;
  const size_t slash = name.find_last_of("/\\");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  // Entries are prefixes of the bare file name: "ver" matches "a/version.txt" but not "ver/a.txt".
  return std::any_of(ignoreFile.begin(), ignoreFile.end(),
                     [&](const std::string& entry) { return name.substr(0, entry.size()) == entry; });
}

void FileCoper::ThreadTask() {
  // A missing or ignored source skips the work, yet the finish event below is still sent; an
  // ignored one carries no error.
  if (fi && !IsIgnored()) {
    std::error_code ec;
    if (state_ < 0) {
      fs::remove(fileRawPath_, ec);
    } else {
      const std::string folder = GetFilePath(destPath_);
      if (!folder.empty()) fs::create_directories(folder, ec);
      std::string reason;
      if (!ReplaceFile(fileRawPath_, destPath_, &reason)) {
        Log::Warn("MoveFileError: " + reason);
        // Reported, so the caller does not take the file for placed.
        Fail("MoveFileError: " + reason);
      }
    }
  }
  auto e = Runloop::Create<FileCoperEvent>();
  e->handleFile = shared_from_this();
  // Copied at this point, so any Fail has to come earlier.
  e->error_ = error_;
  e->evtType = FileCoperEvent::s_fileHandleFinish;
  Runloop::Add(std::move(e));
}

void FileCoper::Operate(FileCoperEvent& e) {
  if (e.evtType == FileCoperEvent::s_fileHandleProgress) {
    if (m_onFileCoperProgress) m_onFileCoperProgress(*this, e.curCnt, e.totalCnt);
  } else if (e.evtType == FileCoperEvent::s_fileHandleFinish) {
    if (m_onFileCoperFinish) m_onFileCoperFinish(*this, e.error_);
  }
}

}  // namespace Kel::FileHelper
