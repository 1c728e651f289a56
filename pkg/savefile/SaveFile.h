#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pkg::savefile {

// One save file of keyed values: each key holds a JSON value (records by their field
// names). The file is read once, when the object is made; every change is written at once,
// the whole file through AtomicFile, so a kill leaves either the old or the new file.
// Changes made inside a batch are written together when the batch commits.
//
// A file that cannot be read as a save file is logged, renamed aside to "<name>.damaged"
// (or "<name>.damaged-2", ... : an earlier damaged copy is never overwritten) and read as
// empty, so the empty state that follows cannot destroy what may still be recovered. A file
// that exists but cannot be opened, or cannot be moved aside, is never written this run.
// Main thread only.
class SaveFile {
 public:
  using Value = nlohmann::ordered_json;

  explicit SaveFile(std::filesystem::path path);
  ~SaveFile();
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Where the damaged file found at opening was put; empty when there was none.
  const std::filesystem::path& damagedCopy() const { return damagedCopy_; }

  bool KeyExists(std::string_view key) const;
  // The value stored under key, or nothing.
  std::optional<Value> Load(std::string_view key) const;
  std::vector<std::string> Keys() const;

  // Stores the value and writes the file, or leaves the write to the open batch. False when
  // the write failed (logged); the value is still held and goes out with the next write.
  bool Save(std::string_view key, Value value);
  // False when there was no such key.
  bool DeleteKey(std::string_view key);
  // Every key gone, the file written empty.
  bool Clear();

  // Batches nest; only the outermost commit writes, and only when something changed.
  void BeginBatch();
  bool CommitBatch();
  bool inBatch() const { return batchDepth_ > 0; }

  // A batch for one scope: commits when it ends unless committed before.
  class Batch {
   public:
    explicit Batch(SaveFile& file) : file_(&file) { file.BeginBatch(); }
    ~Batch() { Commit(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    bool Commit() {
      if (!file_) return true;
      SaveFile* file = file_;
      file_ = nullptr;
      return file->CommitBatch();
    }

   private:
    SaveFile* file_;
  };

  // How many times the file was written (tests of batching).
  int writeCount() const { return writeCount_; }

 private:
  void Read();
  void KeepDamagedAside(const std::string& why);
  bool Changed();
  bool Flush();

  struct Values;
  std::filesystem::path path_;
  std::filesystem::path damagedCopy_;
  std::unique_ptr<Values> values_;
  bool readOnly_ = false;  // a file that could not be read or moved aside is never written over
  int batchDepth_ = 0;
  bool dirty_ = false;
  int writeCount_ = 0;
};

}  // namespace pkg::savefile
