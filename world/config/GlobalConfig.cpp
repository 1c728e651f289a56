/*
 * Reads the global table in full into matching raw and parsed lists, or looks up one row by id.
 */
#include "world/config/GlobalConfig.h"

#include "world/config/ConfigTableQuery.h"

namespace Kel {

std::optional<std::shared_ptr<GlobalConfig>> GlobalConfig::Deserialize() {
  auto rows = ConfigTableQuery::AllRows<Global>();
  if (!rows) return std::nullopt;
  auto config = std::make_shared<GlobalConfig>();
  config->sqlDatas = std::move(*rows);
  config->datas.reserve(config->sqlDatas.size());
  // Parsing in list order keeps datas[i] the parsed form of sqlDatas[i].
  for (const auto& row : config->sqlDatas) config->datas.push_back(row->parse());
  return config;
}

std::shared_ptr<GlobalDefine> GlobalConfig::GetGlobalByID(int id) {
  auto row = ConfigTableQuery::RowById<Global>(id);
  return row ? row->parse() : nullptr;
}

}  // namespace Kel
