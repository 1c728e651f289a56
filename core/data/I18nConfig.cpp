/*
 * Loads the localisation table and looks up its rows. The data lies column by column, so
 * Deserialize reads all the columns first and then turns them into one record per row. Each record
 * is shared between datas, which keeps row order, and the map that GetI18nByID searches.
 */
#include "core/data/I18nConfig.h"

namespace Kel {

std::shared_ptr<I18nConfig> I18nConfig::Deserialize(DataReader& reader) {
  auto config = std::make_shared<I18nConfig>();
  const int32_t rows = reader.ReadInt32();
  // Column order of the format.
  std::string I18nDefine::*const columns[] = {
      &I18nDefine::key, &I18nDefine::ara, &I18nDefine::cht, &I18nDefine::de,  &I18nDefine::en,
      &I18nDefine::en2, &I18nDefine::fra, &I18nDefine::hu,  &I18nDefine::ina, &I18nDefine::it,
      &I18nDefine::jp,  &I18nDefine::kor, &I18nDefine::pt,  &I18nDefine::ru,  &I18nDefine::spa,
      &I18nDefine::th,  &I18nDefine::vn,  &I18nDefine::zh_ch};
  std::vector<std::vector<std::string>> values;
  for (auto column : columns) {
    (void)column;
    // A negative row count throws here, before any row is built.
    values.push_back(reader.ReadStringArray(rows));
  }
  for (int32_t row = 0; row < rows; ++row) {
    auto define = std::make_shared<I18nDefine>();
    for (size_t c = 0; c < std::size(columns); ++c) (*define).*columns[c] = std::move(values[c][row]);
    // The key is known only after the column loop above, as it is the first column. The map takes
    // a copy of the pointer, so define is still valid for datas.
    if (!config->m_i18nById.emplace(define->key, define).second)
      throw DataReaderError("I18nConfig: duplicate key " + define->key);
    config->datas.push_back(std::move(define));
  }
  return config;
}

std::shared_ptr<I18nDefine> I18nConfig::GetI18nByID(const std::string& id, std::shared_ptr<I18nDefine> def) {
  auto it = m_i18nById.find(id);
  if (it != m_i18nById.end()) return it->second;
  if (def) return def;
  TableLogger.ErrorLine("GetI18nByID failed, ID: {0}", id);
  return nullptr;
}

}  // namespace Kel
