#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/config/IConfig.h"
#include "core/log/Logger.h"
#include "world/config/Level.h"
#include "world/config/LevelDefine.h"

namespace Kel {

// The table "level": every row, loaded once through ConfigPool (key "level").
class LevelConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "LevelConfig";

  Logger TableLogger;
  std::vector<std::shared_ptr<LevelDefine>> datas;      // parsed, in row order
  std::vector<std::shared_ptr<const Level>> sqlDatas;  // as read

  // A new table filled from all rows; nothing when the database failed (logged), so the
  // cache tries again next time.
  static std::optional<std::shared_ptr<LevelConfig>> Deserialize();

  // The parsed row of id, or null. Asks the database each time (its result cache may answer).
  static std::shared_ptr<LevelDefine> GetLevelByID(int id);
};

}  // namespace Kel
