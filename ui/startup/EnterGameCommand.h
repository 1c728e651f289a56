#pragma once
#include "ui/facade/GameCmd.h"

namespace Kel {

// "enterGame": the scene "start" of the bundle "Level" replaces the loaded scenes.
class EnterGameCommand : public GameCmd {
 public:
  static constexpr const char* kBundle = "Level";
  static constexpr const char* kScene = "start";

  void Execute(const std::string& name, const NotificationBody& body, const std::string& type) override;
};

}  // namespace Kel
