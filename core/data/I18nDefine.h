#pragma once
#include <string>

#include "core/config/IConfig.h"

namespace Kel {

// One localised text in the eighteen languages of the table.
class I18nDefine : public IConfig {
 public:
  std::string key;
  std::string ara, cht, de, en, en2, fra, hu, ina, it, jp, kor, pt, ru, spa, th, vn, zh_ch;
};

}  // namespace Kel
