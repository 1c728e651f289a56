/*
 * Serves the asset entries of the application package, a zip archive that stays open once Setup
 * has succeeded. Setup maps entry names to archive indexes; readers turn a path into such a name,
 * look up its index and then use the shared archive handle under m_lock. Before Setup the map is
 * empty and each lookup fails. Batch copies run on a pool worker, which posts progress and the
 * final result to the run loop, where the caller's callbacks are invoked.
 */
#include "content/bundles/ApkReader.h"

#include <zip.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/runloop/Runloop.h"
#include "engine/console/Console.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/ZipEntryReader.h"
#include "engine/threads/ThreadPool.h"
#include "engine/time/Engine.h"

namespace Kel {
namespace fs = std::filesystem;

namespace {

// All failures carry the code -1, so only the description tells them apart.
std::shared_ptr<Error> MakeError(std::string description) {
  auto error = std::make_shared<Error>();
  error->SetCode(-1);
  error->SetDescription(std::move(description));
  return error;
}

}  // namespace

// Closes the archive without writing anything back, which suits one opened read-only.
void ApkReader::ZipCloser::operator()(zip* archive) const { zip_discard(archive); }

ApkReader::~ApkReader() = default;

// Once it has succeeded, later calls return true and ignore their arguments. After a failed open
// m_zipFile is still null, so the call can be repeated.
bool ApkReader::Setup(std::string streamingAssetsPath, std::string dataPath, std::string persistentDataPath) {
  std::lock_guard lock(m_lock);
  if (m_zipFile) return true;  // set up once: the index holds each name once
  m_streamingAssetsPath = std::move(streamingAssetsPath);
  m_dataPath = std::move(dataPath);
  m_persistentDataPath = std::move(persistentDataPath);
  int code = 0;
  zip* archive = zip_open(m_dataPath.c_str(), ZIP_RDONLY, &code);
  if (!archive) {
    eng::Console::Error("ApkReader: cannot open the package " + m_dataPath);
    return false;
  }
  m_zipFile.reset(archive);
  std::error_code ec;
  m_archiveBytes = fs::file_size(m_dataPath, ec);
  if (ec) m_archiveBytes = 0;  // every entry is then refused as too large
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
    // Only names containing "assets/" are indexed, under their full name. If a name occurs twice,
    // emplace keeps the first.
    if (name && std::string_view(name).find("assets/") != std::string_view::npos)
      m_nameIndex.emplace(name, static_cast<uint64_t>(i));
  }
  return true;
}

bool ApkReader::isSetUp() const {
  std::lock_guard lock(m_lock);
  return static_cast<bool>(m_zipFile);
}

size_t ApkReader::entryCount() const {
  std::lock_guard lock(m_lock);
  return m_nameIndex.size();
}

std::string ApkReader::EntryKey(std::string_view pathOrName) const {
  std::string_view name = pathOrName;
  if (!m_streamingAssetsPath.empty() && name.starts_with(m_streamingAssetsPath))
    name.remove_prefix(m_streamingAssetsPath.size());
  // Any other package address ("jar:file://...!/assets/...") names the part after the folder.
  if (const size_t at = name.find("!/assets/"); at != std::string_view::npos) name.remove_prefix(at + 9);
  while (name.starts_with('/')) name.remove_prefix(1);
  return "assets/" + std::string(name);
}

std::optional<uint64_t> ApkReader::GetEntry(std::string_view pathOrName) {
  const std::string key = EntryKey(pathOrName);
  std::lock_guard lock(m_lock);
  auto it = m_nameIndex.find(key);
  if (it == m_nameIndex.end()) {
    eng::Console::Error("Can not find entry " + key);
    return std::nullopt;
  }
  return it->second;
}

std::optional<std::vector<uint8_t>> ApkReader::ReadAll(std::string_view pathOrName) {
  // GetEntry takes m_lock itself, so it is called before the lock below. The index stays valid in
  // between because the map is filled only once.
  const std::optional<uint64_t> index = GetEntry(pathOrName);
  if (!index) return std::nullopt;
  std::lock_guard lock(m_lock);
  std::vector<uint8_t> bytes;
  std::string error;
  if (!eng::ZipEntryReader::Read(m_zipFile.get(), *index, m_archiveBytes, bytes, error)) {
    eng::Console::Error("ApkReader: cannot read " + EntryKey(pathOrName) + ": " + error);
    return std::nullopt;
  }
  return bytes;
}

// The stream owns a copy of the whole entry, so reading it needs neither the archive nor the lock.
// Returns null when the entry cannot be read.
std::unique_ptr<std::istream> ApkReader::GetInputStream(std::string_view pathOrName) {
  auto bytes = ReadAll(pathOrName);
  if (!bytes) return nullptr;
  return std::make_unique<std::istringstream>(std::string(bytes->begin(), bytes->end()));
}

// Returns the normalised target path, or an empty string when it is refused. Relative destinations
// are taken from the writable folder.
std::string ApkReader::InsideWritable(std::string_view dest) const {
  if (m_persistentDataPath.empty()) return {};
  fs::path root = fs::path(m_persistentDataPath).lexically_normal();
  // A trailing slash leaves an empty last part, which is dropped so that the comparison below
  // starts from the folder itself.
  if (root.filename().empty()) root = root.parent_path();
  fs::path target(dest);
  if (target.is_relative()) target = root / target;
  target = target.lexically_normal();
  const fs::path relative = target.lexically_relative(root);
  // Refuses the folder itself, paths that lead out of it and paths ending in a slash. With the
  // root /data/files, "a/../b.txt" passes as /data/files/b.txt, while /data/files2/x becomes
  // "../files2/x" and is refused, though a plain prefix test would accept it.
  if (relative.empty() || relative == "." || *relative.begin() == ".." || target.filename().empty()) return {};
  return target.string();
}

// On failure returns false and, if error is not null, stores the reason there.
bool ApkReader::CopyFile(std::string_view srcName, std::string_view dest, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  const std::string target = InsideWritable(dest);
  if (target.empty()) return fail("the destination " + std::string(dest) + " lies outside the writable folder");
  const std::optional<uint64_t> index = GetEntry(srcName);
  if (!index) return fail("Can not find entry " + EntryKey(srcName));

  std::lock_guard lock(m_lock);
  const char* entryName = zip_get_name(m_zipFile.get(), *index, 0);
  if (!entryName || std::string_view(entryName).ends_with('/')) return fail(EntryKey(srcName) + " is a folder");
  uint64_t claimed = 0;
  std::string why;
  // Checked before the temporary file is created, so a refused entry leaves nothing on disk.
  if (!eng::ZipEntryReader::CheckClaimedSize(m_zipFile.get(), *index, m_archiveBytes, claimed, why))
    return fail("cannot read " + EntryKey(srcName) + " from the package: " + why);
  zip_file_t* file = zip_fopen_index(m_zipFile.get(), *index, 0);
  if (!file) return fail("cannot read " + EntryKey(srcName) + " from the package");
  // Written beside the target and renamed over it, so a failed copy leaves the old file whole.
  const std::string temporary = target + ".copying";
  bool ok = true;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    ok = static_cast<bool>(out);
    std::vector<char> block(kCopyBlock);
    while (ok) {
      // Zero means the end of the entry and a negative value a read error; both leave the loop,
      // but only the error clears ok.
      const zip_int64_t read = zip_fread(file, block.data(), block.size());
      if (read < 0) ok = false;
      if (read <= 0) break;
      out.write(block.data(), read);
      ok = static_cast<bool>(out);
    }
    // Closing flushes the last buffered bytes, so a write can still fail here; the state is
    // checked again before the rename.
    out.close();
    ok = ok && static_cast<bool>(out);
  }
  zip_fclose(file);
  std::error_code ec;
  if (!ok) {
    fs::remove(temporary, ec);
    return fail("cannot write " + target);
  }
  // Flushed before the rename, so a power cut leaves the old file or the whole new one.
  if (!eng::AtomicFile::Commit(temporary, target, &why)) return fail(why);
  return true;
}

// Returns at once when an engine exists; without one the copying is done before it returns. Either
// way the callbacks are reached through run loop events, and the task is kept alive by the job and
// by each posted event.
void ApkReader::AsynCopyFiles(std::vector<std::string> files, std::string dataPath,
                              std::function<void(int, int)> copyProgress,
                              std::function<void(const std::shared_ptr<Error>&)> copyFinish) {
  auto task = std::make_shared<AysnCopyTask>();
  task->files = std::move(files);
  task->dataPath = std::move(dataPath);
  task->copyProgress = std::move(copyProgress);
  task->copyFinish = std::move(copyFinish);
  Runloop::Instance();  // made on the main thread, before the worker posts to it
  if (eng::Engine::HasCurrent()) eng::Engine::Current().threadPool().Post([task] { RunCopyJob(task); });
  else RunCopyJob(task);
}

void ApkReader::RunCopyJob(std::shared_ptr<AysnCopyTask> task) {
  ApkReader& reader = Instance();
  const int count = static_cast<int>(task->files.size());
  // Keeps the first error only. The job goes on with the remaining files, and the finish event
  // delivers that error.
  auto record = [&task](std::string why) {
    if (!task->error) task->error = MakeError(std::move(why));
  };
  for (int n = 1; n <= count; ++n) {
    const std::string& name = task->files[n - 1];
    const std::string destination = task->dataPath + "/" + name;
    // Tested before the folders are made, so that none is created outside the writable folder.
    if (reader.InsideWritable(destination).empty()) {
      record("the destination " + destination + " lies outside the writable folder");
    } else {
      // The folder of the destination ("Settings" for "Settings/config.db"), made when missing.
      std::error_code ec;
      // The error code is not looked at: if the folder is missing, CopyFile fails to open its file
      // and reports that.
      fs::create_directories(fs::path(destination).parent_path(), ec);
      std::string why;
      if (!reader.CopyFile(name, destination, &why)) record(why);
    }
    // Rounded up, so three files give 34, 67 and 100. An event is posted only when the percentage
    // changes, which limits even a long list to 100 progress events.
    const int percent = static_cast<int>(std::ceil(static_cast<double>(n) / count * 100.0));
    if (percent != task->progress) {
      task->progress = percent;
      auto event = Runloop::Create<ApkCopyEvent>();
      event->eventType = ApkCopyEvent::Progress;
      event->curCount = n;
      event->totalCount = count;
      event->task = task;
      Runloop::Add(std::move(event));
    }
  }
  // Posted after all progress events, and also for an empty list, with counts of 0.
  auto finish = Runloop::Create<ApkCopyEvent>();
  finish->eventType = ApkCopyEvent::Finish;
  finish->curCount = count;
  finish->totalCount = count;
  finish->task = task;
  Runloop::Add(std::move(finish));
}

void ApkReader::ApkCopyEvent::Operate() {
  if (!task) return;
  if (eventType == Progress) {
    if (task->copyProgress) task->copyProgress(curCount, totalCount);
  } else if (eventType == Finish) {
    // The error is null when every file was copied.
    if (task->copyFinish) task->copyFinish(task->error);
  }
}

void ApkReader::ApkCopyEvent::Reset() {
  eventType = 0;
  curCount = 0;
  totalCount = 0;
  // Gives up this event's share of the task, so the file list and callbacks can be freed once
  // nothing else holds them.
  task.reset();
}

}  // namespace Kel
