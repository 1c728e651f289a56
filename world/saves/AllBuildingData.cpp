/*
 * Keeps the house records as one JSON object under the save key, nested in houseDataDic.
 */
#include "world/saves/AllBuildingData.h"

#include "world/saves/RecordMaps.h"

namespace Kel {

void AllBuildingData::Load(const std::string& key) {
  const std::optional<RecordMaps::Json> value = RecordMaps::LoadObject(key);
  // Without a usable value the map keeps its entries; Read, once reached, clears them first.
  if (!value) return;
  RecordFields fields(*value);
  RecordMaps::Read(fields.Object("houseDataDic"), key, houseDataDic);
}

void AllBuildingData::Save(const std::string& key) {
  pkg::savefile::SaveFiles::Default().Save(
      key, RecordMaps::Json{{"houseDataDic", RecordMaps::Write(houseDataDic)}});
}

}  // namespace Kel
