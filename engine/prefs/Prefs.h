#pragma once
#include <map>
#include <string>
#include <variant>

namespace eng {

// Local preferences: int, float and string values by key, kept in one JSON file.
//
// The file is read once at construction. Changes live in memory until Save(), which
// writes "<file>.tmp" and renames it over the file; nothing is saved implicitly (not even
// on destruction): the engine saves on quit. A corrupt file is logged and read as empty,
// and stays on disk untouched until the next Save().
//
// Each key holds one type. Reading it as another type answers the default; setting it as
// another type replaces it. Main thread only.
class Prefs {
 public:
  explicit Prefs(std::string filePath);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  void SetInt(const std::string& key, int value);
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  void SetFloat(const std::string& key, float value);
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetString(const std::string& key, std::string value);

  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // False (logged, changes kept in memory) when the file cannot be written.
  bool Save();

  const std::string& filePath() const { return filePath_; }
  bool hasUnsavedChanges() const { return dirty_; }

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();

  std::string filePath_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace eng
