/*
 * Builds run-time descriptions of C++ types and keeps them in one map by name. A class's
 * StaticType calls Define, which links a new TypeInfo to its base, lets the describe function fill
 * it through a TypeBuilder, then files it. Field uses ValueTypeOf to turn the member's C++ type
 * into a kind plus function pointers, so later code can reach the member through a void pointer
 * without templates. Plain value types go through StructType and StructTraits instead.
 * ENG_REGISTER calls StaticType during static initialisation, so a type is registered even if
 * nothing else mentions it.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/EnumValues.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

namespace eng {

// Declarations are enough here, because ValueTypeOf only compares these types by identity.
struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;
struct Color;
struct Color32;

template <class T>
class TypeBuilder;

// Plain value types described from outside (math types, records) specialise this with
// a static Describe(TypeBuilder<T>&) and a kTypeName.
template <class T>
struct StructTraits;

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using type = T; };
template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using type = T; };
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type { using type = T; };
template <class T> concept Described = requires { T::StaticType(); };
template <class T> concept ExternallyDescribed = requires { StructTraits<T>::kTypeName; };
}  // namespace detail

// Registry of every type by name. Types register once at start-up and never change, so
// the registry is shared by all engines and tests.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  const TypeInfo* Find(std::string_view name) const;
  std::vector<const TypeInfo*> All() const;

  template <class T, class Describe>
  static const TypeInfo& Define(Describe describe);

  template <class T>
  static const TypeInfo& StructType();

  template <class M>
  static ValueType ValueTypeOf();

 private:
  // Takes ownership of `info` whether or not its name is already taken, so references to it stay
  // valid either way.
  void Add(TypeInfo* info);
  // std::less<> lets Find look up a string_view without building a std::string.
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
  std::vector<std::unique_ptr<TypeInfo>> unnamed_;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    // `self` must point at the T part of the instance: a void pointer carries no type, so the cast
    // can neither check nor adjust it.
    info_.fields_.push_back({std::move(name), TypeRegistry::ValueTypeOf<M>(),
                             [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); }});
    return *this;
  }

  TypeBuilder& Method(std::string name, void (T::*method)()) {
    // The argument is dropped, which gives both kinds of method the same MethodFn signature. The
    // downcast is unchecked, so `self` must really be a T.
    info_.methods_.emplace_back(std::move(name),
                                [method](Serializable& self, const std::any&) { (static_cast<T&>(self).*method)(); });
    return *this;
  }

  TypeBuilder& Method(std::string name, void (T::*method)(const std::any&)) {
    info_.methods_.emplace_back(std::move(name), [method](Serializable& self, const std::any& arg) {
      (static_cast<T&>(self).*method)(arg);
    });
    return *this;
  }

 private:
  TypeInfo& info_;
};

// Every call allocates a new TypeInfo, so callers hold the result in a function-local static; a
// second call for T would collide on its name.
template <class T, class Describe>
const TypeInfo& TypeRegistry::Define(Describe describe) {
  const TypeInfo* base = nullptr;
  if constexpr (requires { typename T::Base; }) {
    // Asking for the base's StaticType registers the base first, whatever order the source files
    // initialise in. Object ends the chain with a void Base.
    if constexpr (!std::is_void_v<typename T::Base>) base = &T::Base::StaticType();
  }
  auto* info = new TypeInfo(T::kTypeName, base);
  // Abstract types, and those without a public default constructor, get no factory: they can be
  // described and found, but Create returns null.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    if constexpr (std::is_base_of_v<Serializable, T>)
      info->factory_ = [] { return std::static_pointer_cast<Serializable>(std::make_shared<T>()); };
  }
  TypeBuilder<T> builder(*info);
  describe(builder);
  Instance().Add(info);
  return *info;
}

template <class T>
const TypeInfo& TypeRegistry::StructType() {
  // The static runs the lambda once, on first use. No factory or base is set, so such a type is
  // described but cannot be made by Create.
  static const TypeInfo& info = [] () -> const TypeInfo& {
    auto* type = new TypeInfo(StructTraits<T>::kTypeName, nullptr);
    TypeBuilder<T> builder(*type);
    StructTraits<T>::Describe(builder);
    Instance().Add(type);
    return *type;
  }();
  return info;
}

template <class M>
ValueType TypeRegistry::ValueTypeOf() {
  ValueType v;
  // bool must be tested before the integral branch, which would also match it and make it an Int.
  if constexpr (std::is_same_v<M, bool>) {
    v.kind = FieldKind::Bool;
  } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
    v.kind = FieldKind::Int;
    // A uint64_t above the int64_t maximum reads as negative, and setInt restores it: the largest
    // value reads as -1 and is written back unchanged.
    v.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const M*>(p)); };
    // The cast narrows without a range check: 300 set on a uint8_t stores 44.
    v.setInt = [](void* p, int64_t x) { *static_cast<M*>(p) = static_cast<M>(x); };
    if constexpr (requires { EnumValues<M>::Valid(int64_t{}); })
      v.validInt = [](int64_t x) { return EnumValues<M>::Valid(x); };
  } else if constexpr (std::is_same_v<M, float>) {
    v.kind = FieldKind::Float;
  } else if constexpr (std::is_same_v<M, double>) {
    v.kind = FieldKind::Double;
  } else if constexpr (std::is_same_v<M, std::string>) {
    v.kind = FieldKind::String;
  } else if constexpr (std::is_same_v<M, Vector2>) {
    v.kind = FieldKind::Vector2;
  } else if constexpr (std::is_same_v<M, Vector3>) {
    v.kind = FieldKind::Vector3;
  } else if constexpr (std::is_same_v<M, Vector4>) {
    v.kind = FieldKind::Vector4;
  } else if constexpr (std::is_same_v<M, Quaternion>) {
    v.kind = FieldKind::Quaternion;
  } else if constexpr (std::is_same_v<M, Color>) {
    v.kind = FieldKind::Color;
  } else if constexpr (std::is_same_v<M, Color32>) {
    v.kind = FieldKind::Color32;
  } else if constexpr (detail::IsRef<M>::value) {
    using P = typename detail::IsRef<M>::type;
    v.kind = FieldKind::Ref;
    // The lookup waits until the lambda is called. Calling P::StaticType here would re-enter a
    // static still being initialised when a class holds a Ref to its own type.
    v.target = [] () -> const TypeInfo* { return &P::StaticType(); };
    // Goes through Ref::get, so a reference to a destroyed object reads as null.
    v.getRef = [](const void* p) -> Object* { return static_cast<const M*>(p)->get(); };
    // A null object clears the ref. Any other must already be owned by a shared_ptr, since Ref
    // takes its share through shared_from_this.
    v.setRef = [](void* p, Object* o) { *static_cast<M*>(p) = M(static_cast<P*>(o)); };
  } else if constexpr (detail::IsSharedPtr<M>::value) {
    using P = typename detail::IsSharedPtr<M>::type;
    v.kind = FieldKind::Poly;
    v.target = [] () -> const TypeInfo* { return &P::StaticType(); };
    v.getPoly = [](const void* p) -> Serializable* { return static_cast<const M*>(p)->get(); };
    // The cast is unchecked, so the value's type must be the one `target` names or derive from it.
    // The field shares ownership with other holders.
    v.setPoly = [](void* p, std::shared_ptr<Serializable> s) {
      *static_cast<M*>(p) = std::static_pointer_cast<P>(std::move(s));
    };
  } else if constexpr (detail::IsVector<M>::value) {
    using E = typename detail::IsVector<M>::type;
    v.kind = FieldKind::List;
    v.listSize = [](const void* p) { return static_cast<const M*>(p)->size(); };
    // Growing adds value-initialised elements and shrinking drops the tail. Growth may reallocate,
    // so addresses taken from listAt must be fetched again.
    v.listResize = [](void* p, size_t n) { static_cast<M*>(p)->resize(n); };
    // There is no bounds check: the index must be below listSize.
    v.listAt = [](void* p, size_t i) -> void* { return &(*static_cast<M*>(p))[i]; };
    // Recurses on the element type, so std::vector<std::vector<float>> becomes a List of List of
    // Float.
    v.element = std::make_shared<const ValueType>(ValueTypeOf<E>());
  } else if constexpr (detail::ExternallyDescribed<M>) {
    // Tested before the type's own StaticType, so a StructTraits description wins when a type has
    // both.
    v.kind = FieldKind::Struct;
    v.structType = [] () -> const TypeInfo* { return &StructType<M>(); };
  } else if constexpr (detail::Described<M>) {
    v.kind = FieldKind::Struct;
    v.structType = [] () -> const TypeInfo* { return &M::StaticType(); };
  } else {
    // The condition depends on M, so it fails only when an unsupported type reaches this branch,
    // not whenever the header is included.
    static_assert(sizeof(M) == 0, "field type cannot be registered");
  }
  return v;
}

}  // namespace eng

// Inside a class: names it for the registry and declares its type accessor.
#define ENG_TYPE(Type, BaseType)                                              \
 public:                                                                      \
  using Base = BaseType;                                                      \
  static constexpr const char* kTypeName = #Type;                             \
  static const ::eng::TypeInfo& StaticType();                                 \
  const ::eng::TypeInfo& GetType() const override { return StaticType(); }   \
                                                                              \
 private:

// In the class's .cpp, inside its namespace, followed by the describe body:
//   ENG_REGISTER(Rotator) { b.Field("speed", &Rotator::speed); }
#define ENG_REGISTER(Type)                                                              \
  static void Describe_##Type(::eng::TypeBuilder<Type>& b);                             \
  const ::eng::TypeInfo& Type::StaticType() {                                           \
    static const ::eng::TypeInfo& info = ::eng::TypeRegistry::Define<Type>(&Describe_##Type); \
    return info;                                                                        \
  }                                                                                     \
  [[maybe_unused]] static const ::eng::TypeInfo& registered_##Type = Type::StaticType(); \
  static void Describe_##Type([[maybe_unused]] ::eng::TypeBuilder<Type>& b)
