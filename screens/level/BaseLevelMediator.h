#pragma once
#include <memory>

#include "ui/facade/GameMediator.h"
#include "ui/page/UIInfo.h"

namespace Kel {

class LevelView;

// What every variant of the level screen shares: its name, its view and its page.
class BaseLevelMediator : public GameMediator {
 public:
  static constexpr const char* NameMediator = "LevelMediator";
  static const std::shared_ptr<UIInfo>& s_view();

  // The pages the level screen opens that other screens own (settings, result, maker
  // choice). They are there from the start, and a page given for one of them takes its
  // place.
  struct LinkedPages {
    std::shared_ptr<UIInfo> setting;
    std::shared_ptr<UIInfo> result;
    std::shared_ptr<UIInfo> makerTips;
  };
  static void SetLinkedPages(LinkedPages pages);
  static const LinkedPages& linkedPages();

  explicit BaseLevelMediator(eng::GameObject* viewComponent) : GameMediator(NameMediator, viewComponent) {}

  std::shared_ptr<LevelView> view;
};

}  // namespace Kel
