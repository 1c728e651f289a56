#pragma once
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/paths/Error.h"

struct zip;

namespace Kel {

class UnzipEvent;

// Unpacks one zip archive into a folder on a pool worker and reports progress and the end
// on the main thread through the run loop.
//
// Entry names must be plain relative names ("a/b.txt", no "..", no leading "/", no "\"),
// and links are refused: an archive holding such an entry is not unpacked at all and its
// finish carries the error. Each file is written beside its target and renamed over it, so
// a failed entry leaves the old file whole.
class Unzip : public std::enable_shared_from_this<Unzip> {
 public:
  using ProgressCallback = std::function<void(Unzip& job, int curCount, int totalCount)>;
  using FinishCallback = std::function<void(Unzip& job, const std::shared_ptr<Error>& error)>;

  static constexpr int kBlockSize = 8192;

  // The destination folder is created when missing; a "/" is added when it lacks a separator.
  static std::shared_ptr<Unzip> Create(const std::string& srcZipPath, const std::string& destPath);
  ~Unzip();

  // Adds the ignore entry, keeps the callbacks, opens the archive and starts the worker.
  void Start(const std::string& ignoreFileName, FinishCallback finishCallback, ProgressCallback progressCallback);

  void AddIgnoreEntry(const std::string& fileName);
  void SetOnUnzipProgressCallback(ProgressCallback callback) { m_onUnzipProgress = std::move(callback); }
  void SetOnUnzipFinishCallback(FinishCallback callback) { m_onUnzipFinish = std::move(callback); }
  const std::shared_ptr<Error>& error() const { return m_error; }
  const std::string& SrcZipPath() const { return m_srcZipPath; }
  const std::string& DestPath() const { return m_destPath; }

  bool Open();
  // Reads the whole stream and opens the archive from memory.
  bool OpenWithStream(std::istream& stream);

  // Step-by-step use on the caller's thread; posts nothing.
  int EntryCount() const;
  void BeginUnzip();
  bool HasNextEntry();
  bool UnzipNextEntry();
  bool UnzipEntry(const std::string& entryName);
  void EndUnzip();
  void Close();
  void UnZipSync();

  // Main-thread handling of a worker's message.
  void Operate(UnzipEvent& unzipEvent);

 private:
  Unzip(std::string srcZipPath, std::string destPath);
  void RunWorker();
  bool IsIgnored(const std::string& name) const;
  // An entry name that may not be written under the destination, or empty when all are fine.
  std::string FindUnsafeEntry() const;
  bool IsUnsafeEntry(uint64_t index) const;
  bool UnzipIndex(uint64_t index);
  void RecordError(const std::string& description);

  std::string m_srcZipPath;
  std::string m_destPath;
  zip* m_zipFile = nullptr;
  std::vector<uint8_t> m_memory;  // backing bytes of an archive opened from a stream
  std::optional<std::set<std::string>> m_ignoreFile;
  int m_progress = 0;
  std::shared_ptr<Error> m_error;
  int64_t m_iterator = -1;
  ProgressCallback m_onUnzipProgress;
  FinishCallback m_onUnzipFinish;
};

}  // namespace Kel
