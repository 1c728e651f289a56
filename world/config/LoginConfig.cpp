/*
 * Turns the login table into a config holding raw and parsed rows side by side, or finds one row
 * by id.
 */
#include "world/config/LoginConfig.h"

#include "world/config/ConfigTableQuery.h"

namespace Kel {

std::optional<std::shared_ptr<LoginConfig>> LoginConfig::Deserialize() {
  auto rows = ConfigTableQuery::AllRows<Login>();
  if (!rows) return std::nullopt;
  auto config = std::make_shared<LoginConfig>();
  config->sqlDatas = std::move(*rows);
  config->datas.reserve(config->sqlDatas.size());
  for (const auto& row : config->sqlDatas) config->datas.push_back(row->parse());
  return config;
}

std::shared_ptr<LoginDefine> LoginConfig::GetLoginByID(int id) {
  auto row = ConfigTableQuery::RowById<Login>(id);
  // An id without a row gives null, so callers must check before use.
  return row ? row->parse() : nullptr;
}

}  // namespace Kel
