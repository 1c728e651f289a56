#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/config/IConfig.h"
#include "core/log/Logger.h"
#include "world/config/FuncSwitch.h"
#include "world/config/FuncSwitchDefine.h"

namespace Kel {

// The table "func_switch": every row, loaded once through ConfigPool (key "funcswitch").
class FuncSwitchConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "FuncSwitchConfig";

  Logger TableLogger;
  std::vector<std::shared_ptr<FuncSwitchDefine>> datas;      // parsed, in row order
  std::vector<std::shared_ptr<const FuncSwitch>> sqlDatas;  // as read

  // A new table filled from all rows; nothing when the database failed (logged), so the
  // cache tries again next time.
  static std::optional<std::shared_ptr<FuncSwitchConfig>> Deserialize();

  // The parsed row of id, or null. Asks the database each time (its result cache may answer).
  static std::shared_ptr<FuncSwitchDefine> GetFuncSwitchByID(int id);
};

}  // namespace Kel
