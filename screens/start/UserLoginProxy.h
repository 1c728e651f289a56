#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/facade/GameProxy.h"

namespace Kel {

class Error;

// A login proxy that talks to nobody: nothing registers it.
class UserLoginProxy : public GameProxy {
 public:
  static constexpr const char* NAME = "UserLoginProxy";
  UserLoginProxy() : GameProxy(NAME) {}

  // A request with an empty address, whose reply is ignored.
  void ConnectToServer();
  void ActionManager(const std::optional<std::string>& data, const std::shared_ptr<Error>& error);
};

}  // namespace Kel
