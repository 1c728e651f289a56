#pragma once
#include <string>

namespace eng {
class Transform;
}

namespace Kel {

// What the squeeze scene needs of a groove box to rebuild a made groove-box toy: the
// meshes of a model by name and the key, which is the toy. The groove box implements it.
class IGrooveBoxModel {
 public:
  virtual ~IGrooveBoxModel() = default;
  virtual void SetMeshValue(const std::string& name) = 0;
  virtual eng::Transform* GrooveKey() const = 0;
};

}  // namespace Kel
