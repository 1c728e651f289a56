#pragma once
#include <string>

#include "core/paths/EnumI18nType.h"

namespace Kel {

// The current language and the name of its resource folder.
class I18nHelper {
 public:
  // Set by PathHelper::Init.
  static inline EnumI18nType s_curLang = EnumI18nType::kDefault;

  // "Default/", "Zh-cn/", "En-us/", "Ar/", "Jp/", "Zh-tw/", "Br/"; "Default/" for an unknown value.
  static std::string GetCurLangFolder(EnumI18nType type);
  static void SwitchLang(EnumI18nType type);
};

}  // namespace Kel
