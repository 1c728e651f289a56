#pragma once
#include <memory>
#include <string>

namespace eng {

class TypeInfo;

// Anything the type registry can create and describe: engine objects and the plain
// serialisable classes held in polymorphic lists.
class Serializable {
 public:
  virtual ~Serializable() = default;
  virtual const TypeInfo& GetType() const = 0;
};

// Base of every engine object. Objects are always owned through std::shared_ptr (their
// owner holds one, Ref<T> holds others), so a destroyed object stays readable memory
// while it reads as dead.
class Object : public Serializable, public std::enable_shared_from_this<Object> {
 public:
  Object();
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  using Base = void;
  static constexpr const char* kTypeName = "Object";
  static const TypeInfo& StaticType();
  const TypeInfo& GetType() const override { return StaticType(); }

  int GetInstanceID() const { return instanceId_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool alive() const { return alive_; }

  // Destruction takes effect at the end of the frame (after the delay, in scaled seconds).
  static void Destroy(Object* object, float delay = 0.0f);
  static void DestroyImmediate(Object* object);

 protected:
  // Runs the type's teardown (callbacks, detaching from owners) and marks it dead.
  virtual void DestroyNow() { alive_ = false; }
  // False refuses destroying this object on its own (the type logs why).
  virtual bool AcceptsDestroy() const { return true; }
  void MarkDead() { alive_ = false; }

 private:
  friend class DestroyQueue;
  int instanceId_;
  bool alive_ = true;
  bool destroyQueued_ = false;
  std::string name_;
};

}  // namespace eng
