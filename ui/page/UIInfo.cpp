/*
 * Fills a page description from its parts and lower-cases the bundle name, so "Common" is stored
 * as "common".
 */
#include "ui/page/UIInfo.h"

#include <algorithm>
#include <cctype>

#include "ui/view/GameView.h"
#include "ui/view/ViewBinder.h"

namespace Kel {

UIInfo::UIInfo(std::string bundle, std::string asset, std::string viewClassName, UIViewInfo viewInfo,
               bool fullScreen, bool ani, EnumMaskStatus mask, std::vector<std::shared_ptr<UIInfo>> links,
               bool common)
    : assetBundle(std::move(bundle)),
      assetName(std::move(asset)),
      info(viewInfo),
      viewClass(std::move(viewClassName)),
      maskStatus(mask),
      needAni(ani),
      fullScreenWindow(fullScreen),
      IsCommon(common),
      linkUI(std::move(links)) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  std::transform(assetBundle.begin(), assetBundle.end(), assetBundle.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

}  // namespace Kel
