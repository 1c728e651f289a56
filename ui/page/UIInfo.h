#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "ui/page/EnumMaskStatus.h"
#include "ui/page/UIViewInfo.h"

namespace Kel {

class GameView;
class ViewBinder;

// One page: which view class builds it, how it behaves, and, while it exists, the live
// page (its root, binder, mask and view). A long-lived description, shared by the
// screen that owns it and the page manager.
class UIInfo {
 public:
  UIInfo(std::string assetBundle, std::string assetName, std::string viewClass, UIViewInfo info,
         bool fullScreenWindow = false, bool needAni = false, EnumMaskStatus maskStatus = EnumMaskStatus::kNone,
         std::vector<std::shared_ptr<UIInfo>> linkUI = {}, bool isCommon = false);
  // An empty description (no view class): the page manager refuses it.
  UIInfo() = default;

  // The page's name: the view class's full type name ("Game.ToastView"). Keys the cache.
  const std::string& PageName() const { return viewClass; }
  bool empty() const { return viewClass.empty(); }

  std::string assetBundle;  // stored lower-cased
  std::string assetName;
  UIViewInfo info;
  std::string viewClass;

  eng::Ref<ViewBinder> gameView;
  eng::Ref<eng::GameObject> uiObj;
  eng::Ref<eng::GameObject> maskObj;
  std::shared_ptr<GameView> view;  // the live page's view, kept while the page lives

  EnumMaskStatus maskStatus = EnumMaskStatus::kNone;
  bool needAni = false;
  bool fullScreenWindow = false;
  bool IsCommon = false;
  // This live page is in the page manager's full-screen count (it was created full-screen).
  bool countedFullScreen = false;
  std::vector<std::shared_ptr<UIInfo>> linkUI;
};

}  // namespace Kel
