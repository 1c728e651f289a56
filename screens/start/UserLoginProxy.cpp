/*
 * Starts a GET whose completion callback has an empty body, so neither data nor error is passed on
 * to ActionManager.
 */
#include "screens/start/UserLoginProxy.h"

#include "content/http/HttpDefaultRequest.h"

namespace Kel {

void UserLoginProxy::ConnectToServer() {
  HttpDefaultRequest().StartGet("", [](const std::optional<std::string>&, const std::shared_ptr<Error>&) {});
}

void UserLoginProxy::ActionManager(const std::optional<std::string>&, const std::shared_ptr<Error>&) {}

}  // namespace Kel
