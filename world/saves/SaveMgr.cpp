/*
 * Keeps the list of toy photos and their textures in memory and in step with the save file and the
 * PNG files. Saving a photo first makes sure its item is listed, then writes the list, then caches
 * and writes the picture; loading goes to the cache first and to the file second. Named ints and
 * strings take another path: they are read from the local preferences, while the copies in the two
 * dictionaries reach the save file through SaveOnEditorQuit.
 */
#include "world/saves/SaveMgr.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Engine.h"
#include "pkg/savefile/SaveFiles.h"
#include "pkg/savefile/SaveImages.h"
#include "world/saves/RecordMaps.h"

namespace Kel {

namespace {

using Json = nlohmann::ordered_json;
using pkg::savefile::SaveFile;
using pkg::savefile::SaveFiles;
using pkg::savefile::SaveImages;

eng::Prefs& Prefs() { return eng::Engine::Current().prefs(); }

// Replaces out with the entries stored under key; when the load gives nothing, out stays as it
// was. An entry of the wrong kind is logged and skipped while the others are kept, so for an int
// dictionary {"a": 3, "b": "x"} yields only a.
template <class V>
void ReadDictionary(const char* key, std::map<std::string, V>& out) {
  std::optional<Json> value = RecordMaps::LoadObject(key);
  if (!value) return;
  out.clear();
  for (auto it = value->begin(); it != value->end(); ++it) {
    if constexpr (std::is_same_v<V, int>) {
      if (it->is_number_integer()) {
        out[it.key()] = it->get<int>();
        continue;
      }
    } else if (it->is_string()) {
      out[it.key()] = it->get<std::string>();
      continue;
    }
    Log::Error("存档数据格式错误:", key, it.key());
  }
}

template <class V>
Json DictionaryJson(const std::map<std::string, V>& values) {
  // Made an object up front so that an empty map is written as {} and not as null.
  Json object = Json::object();
  for (const auto& [name, value] : values) object[name] = value;
  return object;
}

}  // namespace

std::string SaveMgr::PhotoFileName(int id) { return std::string(strBeforeName) + std::to_string(id) + ".png"; }

void SaveMgr::Init() {
  photoSetting = pkg::savefile::SaveSettings::InDataFolder("");
  LoadItems();
}

// Fills the file name into a copy, so photoSetting can serve as the shared template for every
// photo.
pkg::savefile::SaveSettings SaveMgr::PhotoSettings(const std::string& path) const {
  pkg::savefile::SaveSettings settings = photoSetting;
  settings.path = path;
  return settings;
}

void SaveMgr::LoadItems() {
  if (std::optional<Json> value = RecordMaps::LoadObject(LEVEL_ITEMS_KEY)) RecordMaps::Read(&*value, LEVEL_ITEMS_KEY, items);
  ReadDictionary(saveKeyDataInt, m_dataInt);
  ReadDictionary(saveKeyDataString, m_dataString);
}

void SaveMgr::Save(int id, std::shared_ptr<eng::Texture2D> photo) {
  // SaveItems below writes the whole map, so an empty one is loaded first; otherwise the stored
  // list would be replaced by this single item.
  if (items.empty()) LoadItems();
  auto it = items.find(id);
  if (it == items.end()) {
    auto item = std::make_shared<SaveTextureItem>();
    item->id = id;
    item->heart = 0;
    item->photoPath = PhotoFileName(id);
    Log::Info(item->photoPath);
    it = items.emplace(id, std::move(item)).first;
  }
  // For an id already listed this is the stored path, and its hearts are left as they were.
  const std::string path = it->second->photoPath;
  SaveItems();
  // A null photo is dropped by SavePhoto, but by then the item is already listed and written.
  SavePhoto(std::move(photo), path);
}

void SaveMgr::SaveItems() { SaveFiles::Default().Save(LEVEL_ITEMS_KEY, RecordMaps::Write(items)); }

void SaveMgr::SavePhoto(std::shared_ptr<eng::Texture2D> photo, const std::string& path) {
  if (!photo || path.empty()) return;
  auto cached = photos.find(path);
  // Saving the same texture again must not destroy it, since it is written to the file below; only
  // a different one is taken out of the cache and destroyed.
  if (cached != photos.end() && cached->second != photo) {
    std::shared_ptr<eng::Texture2D> old = std::move(cached->second);
    photos.erase(cached);
    if (old) eng::Object::DestroyImmediate(old.get());
  }
  photos[path] = photo;
  SaveImages::SaveImage(*photo, PhotoSettings(path));
}

std::shared_ptr<eng::Texture2D> SaveMgr::LoadPhoto(int id) {
  if (items.empty()) LoadItems();
  const std::string path = PhotoFileName(id);
  // The shared pointer can outlive the engine's texture, so a cached entry counts only while
  // alive(); a dead one falls through to the file and is replaced.
  if (auto it = photos.find(path); it != photos.end() && it->second && it->second->alive()) return it->second;
  std::shared_ptr<eng::Texture2D> loaded = SaveImages::LoadImage(PhotoSettings(path));
  // A failed read is not cached, so the next call tries the file again.
  if (!loaded) return nullptr;
  photos[path] = loaded;
  return loaded;
}

void SaveMgr::UnloadPhoto(const std::string& path) {
  auto it = photos.find(path);
  if (it == photos.end()) return;
  // Moved out before the erase, so the texture is still held when it is destroyed after its entry
  // has gone.
  std::shared_ptr<eng::Texture2D> texture = std::move(it->second);
  photos.erase(it);
  if (texture) eng::Object::DestroyImmediate(texture.get());
}

// Null for an id that is not in items; GetHeart turns that into 0.
std::shared_ptr<SaveTextureItem> SaveMgr::GetLevelItem(int id) const {
  auto it = items.find(id);
  return it == items.end() ? nullptr : it->second;
}

void SaveMgr::SaveHeart(int id, int num) {
  if (auto item = GetLevelItem(id)) item->heart = num;
  SaveItems();
}

int SaveMgr::GetHeart(int id) const {
  auto item = GetLevelItem(id);
  return item ? item->heart : 0;
}

void SaveMgr::DeleteItem(int id) {
  const std::string path = PhotoFileName(id);
  SaveImages::DeleteFile(PhotoSettings(path));
  photos.erase(path);
  // The list is written only if the id was in it. Clear relies on this: it empties items first, so
  // its calls remove photos without writing the list once per id.
  if (items.erase(id)) SaveItems();
}

// The ids are collected before items is emptied, as they would be lost afterwards. With items 2
// and 7 listed and num 3, DeleteItem runs for 2, 7, 0, 1 and 2 again.
void SaveMgr::Clear(int num) {
  if (items.empty()) LoadItems();
  std::vector<int> ids;
  for (const auto& [id, item] : items) ids.push_back(id);
  for (int id = 0; id < num; ++id) ids.push_back(id);
  SaveFile::Batch batch(SaveFiles::Default());
  SaveFiles::Default().DeleteKey(LEVEL_ITEMS_KEY);
  items.clear();
  photos.clear();
  SaveItems();
  for (int id : ids) DeleteItem(id);
}

// GetInt reads the preference and not m_dataInt, so both have to be set here; the dictionary copy
// is what SaveOnEditorQuit writes. SaveString and GetString work the same way.
void SaveMgr::SetInt(const std::string& name, int value) {
  m_dataInt[name] = value;
  Prefs().SetInt(name, value);
}

int SaveMgr::GetInt(const std::string& name, int defaultValue) const { return Prefs().GetInt(name, defaultValue); }

void SaveMgr::SaveString(const std::string& name, const std::string& text) {
  m_dataString[name] = text;
  Prefs().SetString(name, text);
}

std::string SaveMgr::GetString(const std::string& name) const { return Prefs().GetString(name, ""); }

// Each dictionary is written whole, including entries that LoadItems read and nobody has set
// since.
void SaveMgr::SaveOnEditorQuit() {
  SaveFile::Batch batch(SaveFiles::Default());
  SaveFiles::Default().Save(saveKeyDataString, DictionaryJson(m_dataString));
  SaveFiles::Default().Save(saveKeyDataInt, DictionaryJson(m_dataInt));
}

}  // namespace Kel
