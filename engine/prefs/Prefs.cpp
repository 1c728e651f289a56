/*
 * Keeps preferences in one in-memory map, values_, whose entries hold an int, a float or a text,
 * and mirrors it to a JSON file. The constructor loads the file; setters and deletes touch only
 * memory and go through Changed, which marks the map dirty. Save rewrites the whole file from the
 * map. A file that loads badly is first put aside by KeepDamagedFile, and if that fails
 * damagedInPlace_ makes Save refuse to write.
 */
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <cstring>
#include <type_traits>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/platform/AtomicFile.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// File layout: {"int": {key: n}, "float": {key: x}, "string": {key: text}}.
constexpr std::string_view kIntSection = "int";
constexpr std::string_view kFloatSection = "float";
constexpr std::string_view kStringSection = "string";

// JSON has no NaN or infinity; they are stored as these texts.
json FloatToJson(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

// Accepts any JSON number, so 3 loads as 3.0, plus the three texts written by FloatToJson. On
// false, out is left alone.
bool FloatFromJson(const json& value, float& out) {
  if (value.is_number()) {
    out = value.get<float>();
    return true;
  }
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  if (text == "NaN") out = std::numeric_limits<float>::quiet_NaN();
  else if (text == "Infinity") out = std::numeric_limits<float>::infinity();
  else if (text == "-Infinity") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

bool IntFromJson(const json& value, int& out) {
  constexpr int64_t kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax = std::numeric_limits<int>::max();
  // Unsigned values are compared as unsigned: read as int64_t, 18446744073709551615 would wrap to
  // -1 and pass the range test. 2147483648 is refused here, and 3.0 is refused below because it is
  // not an integer.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(kMax)) return false;
  } else if (!value.is_number_integer() || value.get<int64_t>() < kMin || value.get<int64_t>() > kMax) {
    return false;
  }
  out = value.get<int>();
  return true;
}

// istream::read, unlike a stream-buffer iterator, reports read errors instead of throwing.
bool ReadWholeFile(const std::string& path, std::string& out) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return false;
  std::ifstream in(path, std::ios::binary);
  out.resize(static_cast<size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(size));
  // A short read sets the fail bit, so the result is true only when the full size arrived. An
  // empty file reads successfully as an empty text.
  return in.good() || (in.eof() && static_cast<uintmax_t>(in.gcount()) == size);
}

}  // namespace

Prefs::Prefs(std::string filePath) : filePath_(std::move(filePath)) { Load(); }

void Prefs::Load() {
  std::error_code ec;
  if (!fs::exists(filePath_, ec)) return;  // first run
  std::string text;
  if (!ReadWholeFile(filePath_, text)) {
    Console::Error("Prefs: cannot read " + filePath_ + "; starting with no preferences");
    KeepDamagedFile(false);
    return;
  }
  // With exceptions off, a syntax error gives a discarded value instead of a throw. An empty file
  // ends up here too and counts as corrupt.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Console::Error("Prefs: " + filePath_ + " is corrupt; starting with no preferences");
    KeepDamagedFile(false);
    return;
  }

  // A damaged entry is skipped; the rest of the file still counts.
  bool damaged = false;
  auto bad = [this, &damaged](const std::string& section, const std::string& key) {
    Console::Error("Prefs: " + filePath_ + ": ignoring bad " + section + " value of \"" + key + "\"");
    damaged = true;
  };
  // All sections fill the same map, so a key present in several keeps the value of the last one:
  // "int" 5 and "string" "x" leave the text "x". A missing section is no damage.
  for (const std::string_view name : {kIntSection, kFloatSection, kStringSection}) {
    const std::string section(name);
    const auto found = root.find(section);
    if (found == root.end()) continue;
    if (!found->is_object()) {
      Console::Error("Prefs: " + filePath_ + ": ignoring the malformed \"" + section + "\" section");
      damaged = true;
      continue;
    }
    for (const auto& [key, value] : found->items()) {
      if (name == kIntSection) {
        int number = 0;
        // Stored directly rather than through Set, so loading does not mark the preferences as
        // changed.
        if (IntFromJson(value, number)) values_[key] = number;
        else bad(section, key);
      } else if (name == kFloatSection) {
        float number = 0;
        if (FloatFromJson(value, number)) values_[key] = number;
        else bad(section, key);
      } else {
        if (value.is_string()) values_[key] = value.get<std::string>();
        else bad(section, key);
      }
    }
  }
  // The next save drops what could not be read; a copy keeps it for a person to recover.
  if (damaged) KeepDamagedFile(true);
}

// Puts the current file aside under a free name, or sets damagedInPlace_ when it cannot.
// `readable` tells whether Load could use part of the file.
void Prefs::KeepDamagedFile(bool readable) {
  std::error_code ec;
  if (!fs::is_regular_file(filePath_, ec)) {  // a folder or a device is no one's to move
    damagedInPlace_ = true;
    return;
  }
  std::string aside = filePath_ + ".damaged";
  // Tries ".damaged", then ".damaged.2", ".damaged.3" and so on up to ".damaged.999", so earlier
  // copies are kept.
  for (int n = 2; fs::exists(aside, ec) && n < 1000; ++n) aside = filePath_ + ".damaged." + std::to_string(n);
  // Readable files are copied (their entries are in memory and the file still matches
  // them); unreadable ones are moved, so nothing can ever write over them.
  if (readable) fs::copy_file(filePath_, aside, fs::copy_options::none, ec);
  else fs::rename(filePath_, aside, ec);
  if (ec) {
    Console::Error("Prefs: cannot keep the damaged " + filePath_ + " aside (" + ec.message() +
                   "); it will not be written over");
    damagedInPlace_ = true;
    return;
  }
  // A bare file name has no parent path; the current folder is used then.
  const fs::path folder = fs::path(filePath_).parent_path();
  AtomicFile::SyncFolder(folder.empty() ? fs::path(".") : folder);
  damagedCopyPath_ = aside;
  Console::Warning("Prefs: the damaged " + filePath_ + " is kept as " + aside);
}

void Prefs::Changed() {
  dirty_ = true;
  // A new change lets SaveIfChanged try again after a failed save.
  failedSinceChange_ = false;
}

// Stores the value and marks a change only when something differs, so setting the same value
// repeatedly causes no writes.
template <class T>
void Prefs::Set(const std::string& key, T value) {
  auto found = values_.find(key);
  if (found != values_.end()) {
    // Null when the key holds another type. The entry then counts as different and takes the new
    // type: SetInt followed by SetFloat on one key leaves only the float.
    const T* old = std::get_if<T>(&found->second);
    // Bitwise for floats, so NaN equals NaN and 0 differs from -0.
    bool same = false;
    if constexpr (std::is_same_v<T, float>) same = old && std::memcmp(old, &value, sizeof value) == 0;
    else same = old && *old == value;
    if (same) return;
    found->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  Changed();
}

// No conversion between types: a key last set as a float or a text gives the default here.
// GetFloat and GetString follow the same rule.
int Prefs::GetInt(const std::string& key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&found->second);
  return value ? *value : defaultValue;
}

void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : defaultValue;
}

void Prefs::SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void Prefs::DeleteKey(const std::string& key) {
  // Deleting an absent key erases nothing and leaves the file up to date.
  if (values_.erase(key) > 0) Changed();
}

void Prefs::DeleteAll() {
  // Tested before clearing, since afterwards the map is always empty.
  if (!values_.empty()) Changed();
  values_.clear();
}

// Meant to be cheap to call often: after a failure it stays quiet until the next change, instead
// of failing and logging on each call. A direct Save still retries.
void Prefs::SaveIfChanged() {
  if (dirty_ && !failedSinceChange_) Save();
}

bool Prefs::Save() {
  if (!dirty_) return true;
  // dirty_ stays set, so later calls to Save keep returning false rather than reporting success.
  if (damagedInPlace_) {
    Console::Error("Prefs: not saving over the damaged " + filePath_);
    failedSinceChange_ = true;
    return false;
  }
  // Created as objects, not null, so a section without entries is written as {} and Load accepts
  // it.
  json ints = json::object();
  json floats = json::object();
  json strings = json::object();
  for (const auto& [key, value] : values_) {
    if (const int* number = std::get_if<int>(&value)) ints[key] = *number;
    else if (const float* real = std::get_if<float>(&value)) floats[key] = FloatToJson(*real);
    else strings[key] = std::get<std::string>(value);
  }
  json root = json::object();
  root[std::string(kIntSection)] = std::move(ints);
  root[std::string(kFloatSection)] = std::move(floats);
  root[std::string(kStringSection)] = std::move(strings);
  std::string text;
  // The strict dump throws on invalid UTF-8. The second dump replaces the bad bytes, so the file
  // differs from memory in those texts.
  try {
    text = root.dump(2);
  } catch (const json::exception&) {
    // Only invalid UTF-8 in a key or text gets here; keep the rest rather than lose all.
    Console::Warning("Prefs: " + filePath_ + ": invalid UTF-8 in a value was replaced");
    text = root.dump(2, ' ', false, json::error_handler_t::replace);
  }
  text.push_back('\n');

  const fs::path file(filePath_);
  std::error_code ec;
  // The error code only prevents a throw; it is not examined, and the result of the write below
  // decides.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::string error;
  if (!AtomicFile::Write(file, text, &error)) {
    Console::Error("Prefs: cannot save " + filePath_ + ": " + error);
    failedSinceChange_ = true;
    return false;
  }
  // Cleared only after the write succeeded, so a failed save is never taken for a finished one.
  dirty_ = false;
  return true;
}

}  // namespace eng
