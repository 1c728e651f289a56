#pragma once
#include "ui/facade/Proxy.h"

namespace Kel {

// The base of the framework's proxies; starts without data.
class GameProxy : public Proxy {
 public:
  explicit GameProxy(std::string proxyName) : Proxy(std::move(proxyName)) {}
};

}  // namespace Kel
