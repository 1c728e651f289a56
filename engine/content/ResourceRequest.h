#pragma once
#include <cstdint>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/AsyncOperation.h"

namespace eng {

class TypeInfo;

// A built-in resource being loaded: done on the first poll in a later frame.
class ResourceRequest : public AsyncOperation {
 public:
  ResourceRequest(std::string path, const TypeInfo& type);

  bool isDone();  // polls; hides AsyncOperation::isDone on purpose
  Ref<Object> asset();
  bool MoveNext() override { return !isDone(); }

 private:
  void Poll();
  std::string path_;
  const TypeInfo* type_;
  int64_t startFrame_;
  Ref<Object> asset_;
};

}  // namespace eng
