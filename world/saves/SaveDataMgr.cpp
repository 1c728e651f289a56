/*
 * Puts a record into the map under its key before the record writes itself, so a later Load of
 * that key returns the same object.
 */
#include "world/saves/SaveDataMgr.h"

namespace Kel {

void SaveDataMgr::Save(const std::string& key, std::shared_ptr<BaseData> data) {
  if (!data) {
    Log::Error("SaveData is null!");
    return;
  }
  m_datas[key] = data;
  data->Save(key);
}

}  // namespace Kel
