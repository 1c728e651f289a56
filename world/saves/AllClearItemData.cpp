/*
 * Moves the item records between memory and the save file, with the item ids as keys unchanged.
 */
#include "world/saves/AllClearItemData.h"

#include "world/saves/RecordMaps.h"

namespace Kel {

void AllClearItemData::Load(const std::string& key) {
  const std::optional<RecordMaps::Json> value = RecordMaps::LoadObject(key);
  if (!value) return;
  RecordFields fields(*value);
  // Object gives null for an absent or mistyped field, and Read then leaves the map empty.
  RecordMaps::Read(fields.Object("clearItemDataDic"), key, clearItemDataDic);
}

void AllClearItemData::Save(const std::string& key) {
  pkg::savefile::SaveFiles::Default().Save(
      key, RecordMaps::Json{{"clearItemDataDic", RecordMaps::Write(clearItemDataDic)}});
}

}  // namespace Kel
