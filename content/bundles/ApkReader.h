#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/paths/Error.h"
#include "core/runloop/RunloopObserver.h"
#include "core/singleton/Singleton.h"

struct zip;

namespace Kel {

// Reads the files that ship inside the installed package (a zip whose content lies under
// "assets/") straight from the archive, indexed once by entry name, and copies them into
// the writable folder: single files on the caller's thread, lists on a pool worker with
// progress and finish handed to the main thread through the run loop.
class ApkReader : public Singleton<ApkReader> {
  friend class Singleton<ApkReader>;

 public:
  static constexpr size_t kCopyBlock = 81920;

  // One copy job.
  struct AysnCopyTask {
    std::vector<std::string> files;
    std::string dataPath;
    int progress = 0;  // the last whole percentage posted
    std::function<void(int curCount, int totalCount)> copyProgress;
    std::function<void(const std::shared_ptr<Error>& error)> copyFinish;
    std::shared_ptr<Error> error;  // the first failure of the job
  };

  // A copy job's report, run on the main thread.
  class ApkCopyEvent : public RunloopObserver {
   public:
    static constexpr int Progress = 1;
    static constexpr int Finish = 2;
    int eventType = 0;
    int curCount = 0;
    int totalCount = 0;
    std::shared_ptr<AysnCopyTask> task;
    void Operate() override;
    void Reset() override;
  };

  ~ApkReader() override;

  // Opens the package at dataPath and indexes its "assets/" entries; once per reader.
  bool Setup(std::string streamingAssetsPath, std::string dataPath, std::string persistentDataPath);
  bool isSetUp() const;

  // The archive index of a packaged file: a name below "assets/", or a path of the packaged
  // files ("<package>!/assets/Settings/config.db"). None (logged) when it is missing.
  std::optional<uint64_t> GetEntry(std::string_view pathOrName);
  // A stream of the entry's unpacked bytes, or null when it is missing.
  std::unique_ptr<std::istream> GetInputStream(std::string_view pathOrName);
  std::optional<std::vector<uint8_t>> ReadAll(std::string_view pathOrName);

  // Copies one packaged file to `dest`, a path inside the writable folder (a relative path
  // is taken below it). False, with the reason in `error` when given, for a missing entry, a
  // destination outside the writable folder or a failed write; the old file then stays.
  bool CopyFile(std::string_view srcName, std::string_view dest, std::string* error = nullptr);
  // Starts a copy job on a pool worker and returns at once. Every name is copied to
  // dataPath/name; the finish is always posted and carries the first failure, if any.
  void AsynCopyFiles(std::vector<std::string> files, std::string dataPath,
                     std::function<void(int, int)> copyProgress,
                     std::function<void(const std::shared_ptr<Error>&)> copyFinish);

  const std::string& streamingAssetsPath() const { return m_streamingAssetsPath; }
  const std::string& dataPath() const { return m_dataPath; }
  const std::string& persistentDataPath() const { return m_persistentDataPath; }
  size_t entryCount() const;

 private:
  ApkReader() = default;
  struct ZipCloser {
    void operator()(zip* archive) const;
  };
  std::string EntryKey(std::string_view pathOrName) const;
  // The destination as a normal path inside the writable folder, or empty.
  std::string InsideWritable(std::string_view dest) const;
  static void RunCopyJob(std::shared_ptr<AysnCopyTask> task);

  mutable std::mutex m_lock;  // the archive is read by one thread at a time
  std::string m_streamingAssetsPath;
  std::string m_dataPath;
  std::string m_persistentDataPath;
  std::unique_ptr<zip, ZipCloser> m_zipFile;
  uint64_t m_archiveBytes = 0;
  std::unordered_map<std::string, uint64_t> m_nameIndex;
};

}  // namespace Kel
