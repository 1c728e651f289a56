#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/IConfig.h"
#include "core/data/DataReader.h"
#include "core/data/I18nDefine.h"
#include "core/log/Logger.h"

namespace Kel {

// The localisation table of the binary format: a row count, then one string column per
// language. Its Deserialize takes a reader, so the table cache cannot load it.
class I18nConfig : public IConfig {
 public:
  Logger TableLogger;
  std::vector<std::shared_ptr<I18nDefine>> datas;

  // Throws DataReaderError on a malformed body or a key that occurs twice.
  static std::shared_ptr<I18nConfig> Deserialize(DataReader& reader);

  // The row of id; else def when given; else an error line through TableLogger and null.
  std::shared_ptr<I18nDefine> GetI18nByID(const std::string& id, std::shared_ptr<I18nDefine> def = nullptr);

 private:
  std::map<std::string, std::shared_ptr<I18nDefine>> m_i18nById;
};

}  // namespace Kel
