#include "engine/prefs/Prefs.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/console/Console.h"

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
    return;
  }
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Console::Error("Prefs: " + filePath_ + " is corrupt; starting with no preferences");
    return;
  }

  // A damaged entry is skipped; the rest of the file still counts.
  auto bad = [this](const std::string& section, const std::string& key) {
    Console::Error("Prefs: " + filePath_ + ": ignoring bad " + section + " value of \"" + key + "\"");
  };
  for (const std::string_view name : {kIntSection, kFloatSection, kStringSection}) {
    const std::string section(name);
    const auto found = root.find(section);
    if (found == root.end()) continue;
    if (!found->is_object()) {
      Console::Error("Prefs: " + filePath_ + ": ignoring the malformed \"" + section + "\" section");
      continue;
    }
    for (const auto& [key, value] : found->items()) {
      if (name == kIntSection) {
        int number = 0;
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
}

int Prefs::GetInt(const std::string& key, int defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&found->second);
  return value ? *value : defaultValue;
}

void Prefs::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : defaultValue;
}

void Prefs::SetString(const std::string& key, std::string value) {
  values_[key] = std::move(value);
  dirty_ = true;
}

void Prefs::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) dirty_ = true;
}

void Prefs::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool Prefs::Save() {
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
  try {
    text = root.dump(2);
  } catch (const json::exception&) {
    // Only invalid UTF-8 in a key or text gets here; keep the rest rather than lose all.
    Console::Warning("Prefs: " + filePath_ + ": invalid UTF-8 in a value was replaced");
    text = root.dump(2, ' ', false, json::error_handler_t::replace);
  }
  text.push_back('\n');

  const fs::path file(filePath_);
  const std::string temporary = filePath_ + ".tmp";
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      Console::Error("Prefs: cannot write " + temporary);
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    Console::Error("Prefs: cannot replace " + filePath_ + ": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace eng
