#pragma once
#include "ui/page/UIAddMode.h"
#include "ui/page/UICloseMode.h"
#include "ui/page/UILayer.h"
#include "ui/page/UIViewType.h"

namespace Kel {

// How a page behaves: kind, layer, how it is added and how it is closed.
struct UIViewInfo {
  UIViewType viewType = UIViewType::Window;
  UILayer layer = UILayer::MidLayer;
  UIAddMode addMode = UIAddMode::Stack;
  UICloseMode closeMode = UICloseMode::PopWin;

  constexpr UIViewInfo() = default;
  constexpr UIViewInfo(UIViewType type, UILayer l, UIAddMode add, UICloseMode close)
      : viewType(type), layer(l), addMode(add), closeMode(close) {}
};

}  // namespace Kel
