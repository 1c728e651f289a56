#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace idle_test {

// The value under key of the save file in the data folder, as it is on disk now; null when
// the file, or the key in it, is not there.
inline nlohmann::json SavedValue(const std::filesystem::path& dataFolder, const std::string& key) {
  std::ifstream in(dataFolder / "SaveFile.json");
  nlohmann::json doc = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
  return doc.is_object() && doc.contains(key) ? doc[key] : nlohmann::json();
}

}  // namespace idle_test
