#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/config/IConfig.h"
#include "core/log/Logger.h"
#include "world/config/Login.h"
#include "world/config/LoginDefine.h"

namespace Kel {

// The table "login": every row, loaded once through ConfigPool (key "login").
class LoginConfig : public IConfig {
 public:
  static constexpr const char* kTypeName = "LoginConfig";

  Logger TableLogger;
  std::vector<std::shared_ptr<LoginDefine>> datas;      // parsed, in row order
  std::vector<std::shared_ptr<const Login>> sqlDatas;  // as read

  // A new table filled from all rows; nothing when the database failed (logged), so the
  // cache tries again next time.
  static std::optional<std::shared_ptr<LoginConfig>> Deserialize();

  // The parsed row of id, or null. Asks the database each time (its result cache may answer).
  static std::shared_ptr<LoginDefine> GetLoginByID(int id);
};

}  // namespace Kel
