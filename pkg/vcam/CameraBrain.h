#pragma once
#include "engine/object/EnumValues.h"
#include <optional>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/vcam/BlendDefinition.h"
#include "pkg/vcam/CameraBlend.h"
#include "pkg/vcam/CameraState.h"

namespace pkg::vcam {

class VirtualCamera;

// Sits on the real camera's object: picks the live virtual camera, blends when it changes,
// and writes the result to its own transform and to the object's Camera lens (field of
// view, orthographic size, clip planes; the projection kind stays the camera's).
class CameraBrain : public eng::Behaviour {
  ENG_TYPE(CameraBrain, eng::Behaviour)

 public:
  enum class UpdateMethod { FixedUpdate = 0, LateUpdate = 1, SmartUpdate = 2, ManualUpdate = 3 };

  const BlendDefinition& defaultBlend() const { return defaultBlend_; }
  void SetDefaultBlend(const BlendDefinition& blend) { defaultBlend_ = blend; }
  const BlenderSettings& customBlends() const { return customBlends_; }
  BlenderSettings& mutableCustomBlends() { return customBlends_; }
  bool ignoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  // Fixed: in the physics step; Late and Smart: after the late updates; Manual: ManualUpdate.
  UpdateMethod updateMethod() const { return updateMethod_; }
  void SetUpdateMethod(UpdateMethod method) { updateMethod_ = method; }

  VirtualCamera* ActiveVirtualCamera() const { return active_.get(); }
  bool IsBlending() const { return blend_.has_value(); }
  const std::optional<CameraBlend>& ActiveBlend() const { return blend_; }
  bool IsLive(const VirtualCamera* camera) const;
  // The blend the settings give from one camera to another.
  BlendDefinition LookupBlend(const VirtualCamera* from, const VirtualCamera* to) const;
  const CameraState& CurrentCameraState() const { return output_; }

  // Advances by deltaTime (seconds; negative: cut to the live camera at once).
  void UpdateBrain(float deltaTime);
  void ManualUpdate();

  void OnEnable() override;
  void OnDisable() override;

  static void DescribeFields(eng::TypeBuilder<CameraBrain>& b);

 private:
  void Output(const CameraState& state);

  BlendDefinition defaultBlend_;
  BlenderSettings customBlends_;
  bool ignoreTimeScale_ = false;
  UpdateMethod updateMethod_ = UpdateMethod::SmartUpdate;
  eng::Ref<VirtualCamera> active_;
  std::optional<CameraBlend> blend_;
  CameraState output_;
};

}  // namespace pkg::vcam

ENG_ENUM_VALUES(pkg::vcam::CameraBrain::UpdateMethod, pkg::vcam::CameraBrain::UpdateMethod::FixedUpdate,
                pkg::vcam::CameraBrain::UpdateMethod::ManualUpdate)
