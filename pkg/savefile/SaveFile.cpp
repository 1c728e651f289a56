/*
 * Holds the whole save as one JSON object in memory, filled by Read when the object is made. Save,
 * DeleteKey and Clear alter that object and then call Changed, which marks it dirty and either
 * flushes at once or leaves the write to the outermost CommitBatch. Flush writes the full object,
 * so a change whose write failed goes out with the next one that succeeds. Once readOnly_ is set,
 * changes stay in memory.
 */
#include "pkg/savefile/SaveFile.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/platform/AtomicFile.h"

namespace pkg::savefile {
namespace fs = std::filesystem;

// Defined here so that the header gets by with the library's forward declarations; the destructor
// is defined in this file too, because unique_ptr needs the complete type to delete it.
struct SaveFile::Values {
  Value object = Value::object();
};

SaveFile::SaveFile(fs::path path) : path_(std::move(path)), values_(std::make_unique<Values>()) { Read(); }

SaveFile::~SaveFile() = default;

void SaveFile::Read() {
  eng::AtomicFile::ClearStaleOf(path_);
  std::error_code ec;
  // With no file yet, the save stays empty but writable, and the first change creates the file.
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    // Unreadable now does not mean damaged: leave it where it is, and never write over it.
    eng::Console::Error("save file " + path_.string() + " cannot be opened: it is read as empty and left alone");
    readOnly_ = true;
    return;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Closed first because KeepDamagedAside may rename the file, which some systems refuse while it
  // is open.
  in.close();
  // The last argument turns exceptions off, so bad text gives a discarded value. A file of zero
  // bytes counts as bad text; "[1, 2]" parses but fails the object test.
  Value parsed = Value::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    KeepDamagedAside(parsed.is_discarded() ? "it is not valid JSON" : "it is not a set of keyed values");
    return;
  }
  values_->object = std::move(parsed);
}

void SaveFile::KeepDamagedAside(const std::string& why) {
  const std::string base = path_.filename().string() + ".damaged";
  fs::path candidate = path_;
  std::error_code ec;
  // Looks for a free name because a rename can silently replace an existing file.
  for (int n = 1;; ++n) {
    candidate.replace_filename(n == 1 ? base : base + "-" + std::to_string(n));
    if (!fs::exists(candidate, ec)) break;
  }
  fs::rename(path_, candidate, ec);
  if (ec) {
    eng::Console::Error("save file " + path_.string() + " is damaged (" + why + ") and cannot be moved aside: " +
                        ec.message() + "; it is read as empty and left alone");
    readOnly_ = true;  // writing would replace the damaged file
    return;
  }
  // readOnly_ stays false here: the damaged file has left path_, so the next write cannot harm it.
  damagedCopy_ = candidate;
  eng::Console::Error("save file " + path_.string() + " is damaged (" + why + "): kept as " + candidate.string() +
                      ", the game starts from an empty save");
}

bool SaveFile::KeyExists(std::string_view key) const { return values_->object.contains(key); }

// Returns a copy, so edits to it reach the save only through Save. A stored JSON null comes back
// as a value, not as nullopt.
std::optional<SaveFile::Value> SaveFile::Load(std::string_view key) const {
  auto it = values_->object.find(key);
  if (it == values_->object.end()) return std::nullopt;
  return *it;
}

std::vector<std::string> SaveFile::Keys() const {
  std::vector<std::string> keys;
  for (auto it = values_->object.begin(); it != values_->object.end(); ++it) keys.push_back(it.key());
  return keys;
}

bool SaveFile::Save(std::string_view key, Value value) {
  values_->object[std::string(key)] = std::move(value);
  return Changed();
}

bool SaveFile::DeleteKey(std::string_view key) {
  if (!values_->object.contains(key)) return false;
  values_->object.erase(std::string(key));
  return Changed();
}

bool SaveFile::Clear() {
  values_->object = Value::object();
  return Changed();
}

void SaveFile::BeginBatch() { ++batchDepth_; }

bool SaveFile::CommitBatch() {
  if (batchDepth_ == 0) return true;
  // With two open batches, the first commit lowers the depth from 2 to 1 and returns true with
  // nothing written; the second reaches 0 and returns the result of Flush.
  if (--batchDepth_ > 0 || !dirty_) return true;
  return Flush();
}

bool SaveFile::Changed() {
  dirty_ = true;
  // Inside a batch, true means only that the change is held; a write failure shows up in the
  // outermost commit.
  return batchDepth_ > 0 ? true : Flush();
}

bool SaveFile::Flush() {
  if (readOnly_) {
    eng::Console::Error("save file " + path_.string() + " is left alone: the change is kept in memory only");
    return false;
  }
  std::string error;
  // Invalid UTF-8 in a text is replaced rather than losing the whole save.
  const std::string text = values_->object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  if (!eng::AtomicFile::Write(path_, text, &error)) {
    eng::Console::Error("save file " + path_.string() + " not written: " + error);
    return false;
  }
  // Cleared only after a successful write, so after a failure even a batch without changes of its
  // own tries again.
  dirty_ = false;
  ++writeCount_;
  return true;
}

}  // namespace pkg::savefile
