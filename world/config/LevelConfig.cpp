/*
 * Fills a level config from all rows, or parses one level by id without touching a loaded config.
 */
#include "world/config/LevelConfig.h"

#include "world/config/ConfigTableQuery.h"

namespace Kel {

std::optional<std::shared_ptr<LevelConfig>> LevelConfig::Deserialize() {
  auto rows = ConfigTableQuery::AllRows<Level>();
  if (!rows) return std::nullopt;
  auto config = std::make_shared<LevelConfig>();
  config->sqlDatas = std::move(*rows);
  // sqlDatas already holds the moved rows here, so its size is the final count.
  config->datas.reserve(config->sqlDatas.size());
  for (const auto& row : config->sqlDatas) config->datas.push_back(row->parse());
  return config;
}

std::shared_ptr<LevelDefine> LevelConfig::GetLevelByID(int id) {
  auto row = ConfigTableQuery::RowById<Level>(id);
  return row ? row->parse() : nullptr;
}

}  // namespace Kel
