#include "screens/level/BaseLevelMediator.h"

#include "screens/level/LevelView.h"
#include "screens/setting/BaseSettingMediator.h"
#include "ui/page/UI.h"

namespace Kel {

namespace {

// The settings page is the game's own; one given in its place is a stand-in.
BaseLevelMediator::LinkedPages WithGamePages(BaseLevelMediator::LinkedPages pages) {
  if (!pages.setting) pages.setting = BaseSettingMediator::s_view();
  return pages;
}

BaseLevelMediator::LinkedPages& Pages() {
  static BaseLevelMediator::LinkedPages pages = WithGamePages({});
  return pages;
}

}  // namespace

const std::shared_ptr<UIInfo>& BaseLevelMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Level", "levelView", LevelView::kFullTypeName, UI::s_fullWindow,
                                                    false, false, EnumMaskStatus::kNone);
  return info;
}

void BaseLevelMediator::SetLinkedPages(LinkedPages pages) { Pages() = WithGamePages(std::move(pages)); }

const BaseLevelMediator::LinkedPages& BaseLevelMediator::linkedPages() { return Pages(); }

}  // namespace Kel
