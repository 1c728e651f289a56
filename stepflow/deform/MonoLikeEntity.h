#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "stepflow/deform/IMonoLike.h"

namespace eng {
class Transform;
}

namespace Kel {

// A plain (non-component) object driven through a scene object's life cycle by whoever hosts
// it (the UI framework's behaviour binder). Start and OnDestroy are for the derived class to
// say; the rest do nothing unless overridden.
class MonoLikeEntity : public IMonoLike {
 public:
  bool enable = true;
  bool needUpdate = false;
  eng::Ref<eng::Transform> transform;  // of the scene object it belongs to

  // The class's name with '.' between its namespaces ("Kel.Worker"); hosts find entities by
  // the part after the last '.'.
  virtual std::string FullTypeName() const;

  void OnEnable() override {}
  void Start() override = 0;
  void Update() override {}
  void OnDisable() override {}
  void OnDestroy() override = 0;
  void LateUpdate() override {}
  void FixedUpdate() override {}
};

}  // namespace Kel
