#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace eng {

class TypeInfo;

// The kinds of value a registered field can hold; the template loader and Instantiate
// switch on these so that no JSON code lives in headers.
enum class FieldKind {
  Bool, Int, Float, Double, String,
  Vector2, Vector3, Vector4, Quaternion, Color, Color32,
  Ref,     // eng::Ref<T> to an engine object (game object, component or asset)
  Poly,    // std::shared_ptr<T> to a registered Serializable, stored with its type name
  Struct,  // a plain value type with a described field list
  List,    // std::vector<E>
};

struct ValueType {
  FieldKind kind = FieldKind::Int;
  // Int: any integral or enum type, read and written as int64.
  int64_t (*getInt)(const void*) = nullptr;
  void (*setInt)(void*, int64_t) = nullptr;
  bool (*validInt)(int64_t) = nullptr;  // an enum's declared values (EnumValues.h); null: any
  // Ref: the pointee's type, and access through the object base.
  const TypeInfo* (*target)() = nullptr;
  Object* (*getRef)(const void*) = nullptr;
  void (*setRef)(void*, Object*) = nullptr;  // caller checks the type first
  // Poly: the base type, and access through the Serializable base.
  Serializable* (*getPoly)(const void*) = nullptr;
  void (*setPoly)(void*, std::shared_ptr<Serializable>) = nullptr;
  // Struct: its description.
  const TypeInfo* (*structType)() = nullptr;
  // List: size, resize, element address, and the element's own type.
  size_t (*listSize)(const void*) = nullptr;
  void (*listResize)(void*, size_t) = nullptr;
  void* (*listAt)(void*, size_t) = nullptr;
  std::shared_ptr<const ValueType> element;
};

struct FieldInfo {
  std::string name;
  ValueType type;
  std::function<void*(void*)> address;  // the member inside an instance
};

// A callable by name (messages, animation events, flowchart hooks).
using MethodFn = std::function<void(Serializable&, const std::any&)>;

class TypeInfo {
 public:
  TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

  const std::string& name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  bool IsA(const TypeInfo& other) const;
  bool creatable() const { return static_cast<bool>(factory_); }
  std::shared_ptr<Serializable> Create() const { return factory_ ? factory_() : nullptr; }

  // Own fields first come after the base's: AllFields walks from the root down.
  const std::vector<FieldInfo>& ownFields() const { return fields_; }
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;
  const MethodFn* FindMethod(std::string_view name) const;

 private:
  template <class T>
  friend class TypeBuilder;
  friend class TypeRegistry;
  std::string name_;
  const TypeInfo* base_;
  std::function<std::shared_ptr<Serializable>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<std::pair<std::string, MethodFn>> methods_;
};

}  // namespace eng
