#pragma once

namespace Kel {

// What a plain object needs to take part in a scene object's life cycle.
class IMonoLike {
 public:
  virtual ~IMonoLike() = default;
  virtual void Start() = 0;
  virtual void Update() = 0;
  virtual void OnEnable() = 0;
  virtual void OnDisable() = 0;
  virtual void LateUpdate() = 0;
  virtual void FixedUpdate() = 0;
  virtual void OnDestroy() = 0;
};

}  // namespace Kel
