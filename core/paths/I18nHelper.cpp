/*
 * Translates a language value into a folder name and forwards language changes to the path search.
 */
#include "core/paths/I18nHelper.h"

#include "core/paths/PathHelper.h"

namespace Kel {

std::string I18nHelper::GetCurLangFolder(EnumI18nType type) {
  switch (type) {
    case EnumI18nType::kDefault: return "Default/";
    case EnumI18nType::kZh_cn: return "Zh-cn/";
    case EnumI18nType::kEn_us: return "En-us/";
    case EnumI18nType::kAr: return "Ar/";
    case EnumI18nType::kJp: return "Jp/";
    case EnumI18nType::kZh_tw: return "Zh-tw/";
    case EnumI18nType::kBr: return "Br/";
  }
  return "Default/";
}

// s_curLang is not written here: Reload runs Init, which stores it.
void I18nHelper::SwitchLang(EnumI18nType type) { PathHelper::Reload(type); }

}  // namespace Kel
