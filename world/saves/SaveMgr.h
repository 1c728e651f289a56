#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/singleton/Singleton.h"
#include "pkg/savefile/SaveSettings.h"
#include "world/saves/SaveTextureItem.h"

namespace eng {
class Texture2D;
}

namespace Kel {

// The photos of made toys, as PNG files "vr263<id>.png" in the data folder listed under
// "LevelItems", and two dictionaries that mirror values kept in the local preferences
// ("DataInt", "DataString"), written to the save file at the scene's end.
class SaveMgr : public Singleton<SaveMgr> {
 public:
  static constexpr const char* strBeforeName = "vr263";
  static constexpr const char* saveKeyDataInt = "DataInt";
  static constexpr const char* saveKeyDataString = "DataString";
  static constexpr const char* LEVEL_ITEMS_KEY = "LevelItems";

  // "vr263<id>.png".
  static std::string PhotoFileName(int id);

  void LoadItems();
  // Lists the id (keeping an existing item's path) and writes the photo under its path.
  void Save(int id, std::shared_ptr<eng::Texture2D> photo);
  void SaveItems();
  // Caches the photo under path and writes it; a different texture cached there is destroyed.
  void SavePhoto(std::shared_ptr<eng::Texture2D> photo, const std::string& path);
  // The cached photo, else the photo file read and cached, else null.
  std::shared_ptr<eng::Texture2D> LoadPhoto(int id);
  void UnloadPhoto(const std::string& path);

  std::shared_ptr<SaveTextureItem> GetLevelItem(int id) const;
  void SaveHeart(int id, int num);
  int GetHeart(int id) const;
  // The photo file, the listed item and its cached texture, gone.
  void DeleteItem(int id);
  // Every listed photo gone, with ids 0 .. num - 1 for photos listed nowhere; "LevelItems"
  // saved empty.
  void Clear(int num);

  // The local preference, mirrored in "DataInt" / "DataString" until SaveOnEditorQuit.
  void SetInt(const std::string& name, int value);
  int GetInt(const std::string& name, int defaultValue = 0) const;
  void SaveString(const std::string& name, const std::string& text);
  std::string GetString(const std::string& name) const;
  void SaveOnEditorQuit();

  std::map<int, std::shared_ptr<SaveTextureItem>> items;
  std::map<std::string, std::shared_ptr<eng::Texture2D>> photos;
  pkg::savefile::SaveSettings photoSetting;
  std::map<std::string, int> m_dataInt;
  std::map<std::string, std::string> m_dataString;

 protected:
  void Init() override;

 private:
  friend class Singleton<SaveMgr>;
  SaveMgr() = default;
  pkg::savefile::SaveSettings PhotoSettings(const std::string& path) const;
};

}  // namespace Kel
