#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/config/IConfig.h"
#include "core/log/Logger.h"
#include "world/config/Global.h"
#include "world/config/GlobalDefine.h"

namespace Kel {

// The table "global": every row, loaded once through ConfigPool (key "global").
class GlobalConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "GlobalConfig";

  Logger TableLogger;
  std::vector<std::shared_ptr<GlobalDefine>> datas;      // parsed, in row order
  std::vector<std::shared_ptr<const Global>> sqlDatas;  // as read

  // A new table filled from all rows; nothing when the database failed (logged), so the
  // cache tries again next time.
  static std::optional<std::shared_ptr<GlobalConfig>> Deserialize();

  // The parsed row of id, or null. Asks the database each time (its result cache may answer).
  static std::shared_ptr<GlobalDefine> GetGlobalByID(int id);
};

}  // namespace Kel
