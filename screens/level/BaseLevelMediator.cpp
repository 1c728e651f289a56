/*
 * Supplies the level page's description and the three pages that the level screen opens but does
 * not own. Both the setter and the getter go through one static set, which WithGamePages completes
 * before it is stored.
 */
#include "screens/level/BaseLevelMediator.h"

#include "screens/level/LevelView.h"
#include "screens/result/BaseResultMediator.h"
#include "screens/setting/BaseSettingMediator.h"
#include "screens/tips/MakerTipsMediator.h"
#include "ui/page/UI.h"

namespace Kel {

namespace {

// The settings, result and maker choice pages are the game's own; one given in their place
// is a stand-in.
BaseLevelMediator::LinkedPages WithGamePages(BaseLevelMediator::LinkedPages pages) {
  if (!pages.setting) pages.setting = BaseSettingMediator::s_view();
  if (!pages.result) pages.result = BaseResultMediator::s_view();
  if (!pages.makerTips) pages.makerTips = MakerTipsMediator::s_view();
  return pages;
}

BaseLevelMediator::LinkedPages& Pages() {
  // Built on first use, so the other screens' s_view functions are not needed during static
  // initialisation.
  static BaseLevelMediator::LinkedPages pages = WithGamePages({});
  return pages;
}

}  // namespace

const std::shared_ptr<UIInfo>& BaseLevelMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Level", "levelView", LevelView::kFullTypeName, UI::s_fullWindow,
                                                    false, false, EnumMaskStatus::kNone);
  return info;
}

// Replaces all three pages at once: an entry left empty returns to the game's own page, even if
// another was set before.
void BaseLevelMediator::SetLinkedPages(LinkedPages pages) { Pages() = WithGamePages(std::move(pages)); }

const BaseLevelMediator::LinkedPages& BaseLevelMediator::linkedPages() { return Pages(); }

}  // namespace Kel
