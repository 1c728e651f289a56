#pragma once
#include <map>
#include <string>
#include <variant>

namespace eng {

// Local preferences: int, float and string values by key, kept in one JSON file.
//
// The file is read once at construction. Changes live in memory until Save(), which
// writes the file atomically (AtomicFile) and only when something changed; nothing is
// saved implicitly (not even on destruction): the engine saves at the end of any frame
// with changes, and at pause, focus loss and quit. A file that cannot be read whole is
// logged and moved aside to "<file>.damaged" (".damaged.2", ... when that is taken) with
// whatever entries could be read kept; a damaged file is never written over, and when
// it cannot be moved aside, Save() refuses to replace it.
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

  // False (logged, changes kept in memory) when the file cannot be written. True, writing
  // nothing, when nothing changed since the last save.
  bool Save();
  // For the engine's per-frame save: as Save(), but after a failure it waits for a new
  // change before trying (and logging) again.
  void SaveIfChanged();

  const std::string& filePath() const { return filePath_; }
  bool hasUnsavedChanges() const { return dirty_; }
  // Where a damaged file was moved; empty when none was.
  const std::string& damagedCopyPath() const { return damagedCopyPath_; }

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  void KeepDamagedFile(bool readable);
  void Changed();
  template <class T>
  void Set(const std::string& key, T value);

  std::string filePath_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool failedSinceChange_ = false;
  bool damagedInPlace_ = false;  // a damaged file we could not move: never written over
  std::string damagedCopyPath_;
};

}  // namespace eng
