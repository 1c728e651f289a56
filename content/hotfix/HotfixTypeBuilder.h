#pragma once
// Describes one C++ class of a code module in its HotfixRegistry: the builder turns member
// and plain functions into entries that unpack std::any arguments (an empty argument gives
// a default-constructed value) and pack the result (void gives none).
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "content/hotfix/HotfixRegistry.h"

namespace Kel {

namespace hotfix_detail {

template <class A>
std::decay_t<A> Arg(const std::any& value) {
  using V = std::decay_t<A>;
  if (!value.has_value()) return V{};
  if constexpr (std::is_same_v<V, std::any>) return value;
  else return std::any_cast<V>(value);
}

template <class... A>
HotfixRegistry::Parameters ParametersOf() {
  return {&typeid(std::decay_t<A>)...};
}

template <class R, class F>
std::any Pack(F&& call) {
  if constexpr (std::is_void_v<R>) {
    call();
    return {};
  } else {
    return std::any(call());
  }
}

}  // namespace hotfix_detail

template <class T>
class HotfixTypeBuilder {
 public:
  HotfixTypeBuilder(HotfixRegistry& registry, std::string name, std::string parent = {})
      : registry_(registry), index_(registry.types.size()) {
    HotfixRegistry::Type type;
    type.name = std::move(name);
    type.parent = std::move(parent);
    type.cppType = &typeid(T);
    type.destroy = [](void* p) { delete static_cast<T*>(p); };
    registry_.types.push_back(std::move(type));
  }

  template <class... A>
  HotfixTypeBuilder& Constructor(bool isPublic = true) {
    type().constructors.push_back({hotfix_detail::ParametersOf<A...>(), isPublic, [](const HotfixArgs& args) -> void* {
                                     return Construct<A...>(args, std::index_sequence_for<A...>{});
                                   }});
    return *this;
  }

  template <class R, class... A>
  HotfixTypeBuilder& Method(std::string name, R (T::*fn)(A...), bool isPublic = true) {
    return AddMethod<R, A...>(std::move(name), isPublic, [fn](void* self, const HotfixArgs& args) {
      return Call<R, A...>(args, std::index_sequence_for<A...>{},
                           [&](auto&&... a) -> R { return (static_cast<T*>(self)->*fn)(std::forward<decltype(a)>(a)...); });
    });
  }
  template <class R, class... A>
  HotfixTypeBuilder& Method(std::string name, R (T::*fn)(A...) const, bool isPublic = true) {
    return AddMethod<R, A...>(std::move(name), isPublic, [fn](void* self, const HotfixArgs& args) {
      return Call<R, A...>(args, std::index_sequence_for<A...>{},
                           [&](auto&&... a) -> R { return (static_cast<T*>(self)->*fn)(std::forward<decltype(a)>(a)...); });
    });
  }

  template <class R, class... A>
  HotfixTypeBuilder& Static(std::string name, R (*fn)(A...), bool isPublic = true) {
    HotfixRegistry::Method m;
    m.name = std::move(name);
    m.parameters = hotfix_detail::ParametersOf<A...>();
    m.isPublic = isPublic;
    m.isStatic = true;
    m.call = [fn](void*, const HotfixArgs& args) {
      return Call<R, A...>(args, std::index_sequence_for<A...>{},
                           [&](auto&&... a) -> R { return fn(std::forward<decltype(a)>(a)...); });
    };
    type().methods.push_back(std::move(m));
    return *this;
  }

  template <class F>
  HotfixTypeBuilder& Field(std::string name, F T::*member, bool isPublic = true) {
    type().fields.push_back({std::move(name), isPublic,
                             [member](const void* self) { return std::any(static_cast<const T*>(self)->*member); },
                             [member](void* self, const std::any& value) {
                               static_cast<T*>(self)->*member = hotfix_detail::Arg<F>(value);
                             }});
    return *this;
  }

  // Lets the host hand an instance out as a B (an interface the game and module share).
  template <class B>
  HotfixTypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    type().bases.push_back({&typeid(B), [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); }});
    return *this;
  }

 private:
  HotfixRegistry::Type& type() { return registry_.types[index_]; }

  template <class R, class... A, class F>
  HotfixTypeBuilder& AddMethod(std::string name, bool isPublic, F call) {
    HotfixRegistry::Method m;
    m.name = std::move(name);
    m.parameters = hotfix_detail::ParametersOf<A...>();
    m.isPublic = isPublic;
    m.call = std::move(call);
    type().methods.push_back(std::move(m));
    return *this;
  }

  template <class... A, size_t... I>
  static void* Construct(const HotfixArgs& args, std::index_sequence<I...>) {
    return new T(hotfix_detail::Arg<A>(args[I])...);
  }

  template <class R, class... A, size_t... I, class F>
  static std::any Call(const HotfixArgs& args, std::index_sequence<I...>, F&& fn) {
    return hotfix_detail::Pack<R>([&]() -> R { return fn(hotfix_detail::Arg<A>(args[I])...); });
  }

  HotfixRegistry& registry_;
  size_t index_;
};

}  // namespace Kel
