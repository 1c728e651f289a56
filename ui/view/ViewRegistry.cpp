/*
 * Maps full type names to factories so that views can be created by name; registering a name again
 * replaces its factory.
 */
#include "ui/view/ViewRegistry.h"

#include <map>

#include "ui/view/GameView.h"

namespace Kel {
namespace {

std::map<std::string, ViewRegistry::Factory>& Factories() {
  static std::map<std::string, ViewRegistry::Factory> factories;
  return factories;
}

}  // namespace

void ViewRegistry::Register(const std::string& fullTypeName, Factory factory) {
  Factories()[fullTypeName] = std::move(factory);
}

bool ViewRegistry::Has(const std::string& fullTypeName) { return Factories().count(fullTypeName) > 0; }

std::shared_ptr<GameView> ViewRegistry::Create(const std::string& fullTypeName) {
  // An unknown name gives null. A registered factory must not be empty, since it is called
  // unchecked.
  auto it = Factories().find(fullTypeName);
  return it == Factories().end() ? nullptr : it->second();
}

}  // namespace Kel
