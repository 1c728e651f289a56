#pragma once
#include <functional>
#include <memory>
#include <string>

namespace Kel {

class GameView;

// View classes by their full type name ("Game.ToastView"), so page descriptions can name
// the class that builds them. Each view class registers itself with KEL_REGISTER_VIEW.
class ViewRegistry {
 public:
  using Factory = std::function<std::shared_ptr<GameView>()>;
  static void Register(const std::string& fullTypeName, Factory factory);
  static bool Has(const std::string& fullTypeName);
  // A new view of the class, or null when no such class is registered.
  static std::shared_ptr<GameView> Create(const std::string& fullTypeName);
};

}  // namespace Kel

// In the view's .cpp, inside its namespace: KEL_REGISTER_VIEW(ToastView)
#define KEL_REGISTER_VIEW(Type)                                                                          \
  [[maybe_unused]] static const bool registered_view_##Type =                                           \
      (::Kel::ViewRegistry::Register(Type::kFullTypeName, [] { return std::make_shared<Type>(); }), true)
