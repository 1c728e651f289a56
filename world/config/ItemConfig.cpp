/*
 * Builds the item table's raw and parsed lists together, or fetches and parses a single item.
 */
#include "world/config/ItemConfig.h"

#include "world/config/ConfigTableQuery.h"

namespace Kel {

std::optional<std::shared_ptr<ItemConfig>> ItemConfig::Deserialize() {
  auto rows = ConfigTableQuery::AllRows<Item>();
  if (!rows) return std::nullopt;
  auto config = std::make_shared<ItemConfig>();
  config->sqlDatas = std::move(*rows);
  config->datas.reserve(config->sqlDatas.size());
  for (const auto& row : config->sqlDatas) config->datas.push_back(row->parse());
  return config;
}

std::shared_ptr<ItemDefine> ItemConfig::GetItemByID(int id) {
  auto row = ConfigTableQuery::RowById<Item>(id);
  // Each call that finds a row returns a new object, not the one in datas.
  return row ? row->parse() : nullptr;
}

}  // namespace Kel
