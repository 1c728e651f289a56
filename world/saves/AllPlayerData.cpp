/*
 * Stores the toy records together with the id counter, so loading restores both.
 */
#include "world/saves/AllPlayerData.h"

#include "world/saves/RecordMaps.h"

namespace Kel {

void AllPlayerData::Load(const std::string& key) {
  const std::optional<RecordMaps::Json> value = RecordMaps::LoadObject(key);
  if (!value) return;
  RecordFields fields(*value);
  RecordMaps::Read(fields.Object("playerDataDic"), key, playerDataDic);
  // Absent in the save, the counter stays as it was.
  fields.Int("MaxPlayerId", MaxPlayerId);
  // Covers these two fields only; Read logs bad records itself.
  if (!fields.ok()) Log::Error("存档数据格式错误:", key);
}

void AllPlayerData::Save(const std::string& key) {
  pkg::savefile::SaveFiles::Default().Save(
      key, RecordMaps::Json{{"playerDataDic", RecordMaps::Write(playerDataDic)}, {"MaxPlayerId", MaxPlayerId}});
}

}  // namespace Kel
