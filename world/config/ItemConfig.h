#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/config/IConfig.h"
#include "core/log/Logger.h"
#include "world/config/Item.h"
#include "world/config/ItemDefine.h"

namespace Kel {

// The table "item": every row, loaded once through ConfigPool (key "item").
class ItemConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "ItemConfig";

  Logger TableLogger;
  std::vector<std::shared_ptr<ItemDefine>> datas;      // parsed, in row order
  std::vector<std::shared_ptr<const Item>> sqlDatas;  // as read

  // A new table filled from all rows; nothing when the database failed (logged), so the
  // cache tries again next time.
  static std::optional<std::shared_ptr<ItemConfig>> Deserialize();

  // The parsed row of id, or null. Asks the database each time (its result cache may answer).
  static std::shared_ptr<ItemDefine> GetItemByID(int id);
};

}  // namespace Kel
