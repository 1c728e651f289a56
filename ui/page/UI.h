#pragma once
#include <memory>

#include "ui/page/UIInfo.h"
#include "ui/page/UIViewInfo.h"

namespace Kel {

// Page behaviours the screens build their descriptions from, and the framework's own
// page descriptions.
class UI {
 public:
  static constexpr UIViewInfo s_loading{UIViewType::FullView, UILayer::HighLayer, UIAddMode::Replace, UICloseMode::Hide};
  static constexpr UIViewInfo s_story{UIViewType::FullView, UILayer::MidLayer, UIAddMode::Replace, UICloseMode::Hide};
  static constexpr UIViewInfo s_chat{UIViewType::Fix, UILayer::MidLayer, UIAddMode::Replace, UICloseMode::Hide};
  static constexpr UIViewInfo s_tip{UIViewType::Fix, UILayer::HighLayer, UIAddMode::Stack, UICloseMode::Recycle};
  static constexpr UIViewInfo s_bg{UIViewType::Fix, UILayer::LowLayer, UIAddMode::Stack, UICloseMode::PopWin};
  static constexpr UIViewInfo s_fullWindow{UIViewType::FullView, UILayer::MidLayer, UIAddMode::Replace,
                                           UICloseMode::PopWin};
  static constexpr UIViewInfo s_popWin{UIViewType::Window, UILayer::HighLayer, UIAddMode::Stack, UICloseMode::PopWin};
  static constexpr UIViewInfo s_popFullWin{UIViewType::FullView, UILayer::MidLayer, UIAddMode::Stack,
                                           UICloseMode::PopWin};
  static constexpr UIViewInfo s_popAllWin{UIViewType::Window, UILayer::MidLayer, UIAddMode::Stack, UICloseMode::PopAll};
  static constexpr UIViewInfo s_topWin{UIViewType::Window, UILayer::HighestLayer, UIAddMode::Stack,
                                       UICloseMode::PopWin};
  static constexpr UIViewInfo s_popWinMid{UIViewType::Window, UILayer::MidLayer, UIAddMode::Stack, UICloseMode::PopWin};

  // The bundle and asset words of the toast and alert descriptions are crossed as the
  // screens were shipped; the views load their own objects, so these only identify.
  static const std::shared_ptr<UIInfo>& s_updateInfo();
  static const std::shared_ptr<UIInfo>& s_toastView();
  static const std::shared_ptr<UIInfo>& s_alertView();
  // No page: showing it is refused.
  static const std::shared_ptr<UIInfo>& s_loginView();
};

}  // namespace Kel
