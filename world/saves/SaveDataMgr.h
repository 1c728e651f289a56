#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/log/Log.h"
#include "core/singleton/Singleton.h"
#include "world/saves/BaseData.h"

namespace Kel {

// The idle world's records (workers, houses, clearable items) by their save-file keys,
// each read once and then kept.
class SaveDataMgr : public Singleton<SaveDataMgr> {
 public:
  static constexpr const char* IDLE_PLAYERS_KEY = "IdlePlayersKey";
  static constexpr const char* IDLE_BUILDINGS_KEY = "IdleBuildingsKey";
  static constexpr const char* CLEAR_ITEMS_KEY = "ClearItemsKey";

  // The kept record of key, or a new T read from the save file and kept.
  template <class T>
  std::shared_ptr<T> Load(const std::string& key);
  // Keeps the record under key and writes it; a null record only logs "SaveData is null!".
  void Save(const std::string& key, std::shared_ptr<BaseData> data);

  const std::map<std::string, std::shared_ptr<BaseData>>& datas() const { return m_datas; }

 private:
  friend class Singleton<SaveDataMgr>;
  SaveDataMgr() = default;

  std::map<std::string, std::shared_ptr<BaseData>> m_datas;
};

template <class T>
std::shared_ptr<T> SaveDataMgr::Load(const std::string& key) {
  if (auto it = m_datas.find(key); it != m_datas.end()) {
    if (auto kept = std::dynamic_pointer_cast<T>(it->second)) return kept;
    Log::Error("SaveDataMgr: the record kept under", key, "is of another kind");
  }
  auto data = std::make_shared<T>();
  data->Load(key);
  m_datas[key] = data;
  return data;
}

}  // namespace Kel
