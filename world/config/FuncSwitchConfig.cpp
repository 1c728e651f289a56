/*
 * Loads the whole func_switch table as raw rows plus parsed copies, or parses a single row on
 * request.
 */
#include "world/config/FuncSwitchConfig.h"

#include "world/config/ConfigTableQuery.h"

namespace Kel {

std::optional<std::shared_ptr<FuncSwitchConfig>> FuncSwitchConfig::Deserialize() {
  auto rows = ConfigTableQuery::AllRows<FuncSwitch>();
  // Only a failed read ends here; a table without rows gives a config with empty lists.
  if (!rows) return std::nullopt;
  auto config = std::make_shared<FuncSwitchConfig>();
  config->sqlDatas = std::move(*rows);
  config->datas.reserve(config->sqlDatas.size());
  for (const auto& row : config->sqlDatas) config->datas.push_back(row->parse());
  return config;
}

std::shared_ptr<FuncSwitchDefine> FuncSwitchConfig::GetFuncSwitchByID(int id) {
  auto row = ConfigTableQuery::RowById<FuncSwitch>(id);
  return row ? row->parse() : nullptr;
}

}  // namespace Kel
