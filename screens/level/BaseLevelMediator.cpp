#include "screens/level/BaseLevelMediator.h"

#include "screens/level/LevelView.h"
#include "ui/page/UI.h"

namespace Kel {

namespace {

BaseLevelMediator::LinkedPages& Pages() {
  static BaseLevelMediator::LinkedPages pages;
  return pages;
}

}  // namespace

const std::shared_ptr<UIInfo>& BaseLevelMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Level", "levelView", LevelView::kFullTypeName, UI::s_fullWindow,
                                                    false, false, EnumMaskStatus::kNone);
  return info;
}

void BaseLevelMediator::SetLinkedPages(LinkedPages pages) { Pages() = std::move(pages); }

const BaseLevelMediator::LinkedPages& BaseLevelMediator::linkedPages() { return Pages(); }

}  // namespace Kel
