/*
 * Tweens the main camera's projection matrix while the brain blends to the target's virtual
 * camera. OnBegin collects the three camera objects, changes the brain's settings, and builds a
 * start and a goal matrix for the tween. The tween's completion calls End, and OnEnd stops the
 * tween and lets go of the cameras. The default blend set here stays on the brain.
 */
#include "stepflow/ops/SwitchProjection.h"

#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "pkg/tween/Tweens.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/ops/CameraSwitching.h"

namespace Kel {

ENG_REGISTER(SwitchProjection) {
  b.Field("Target", &SwitchProjection::Target)
      .Field("Priority", &SwitchProjection::Priority)
      .Field("Orthographic", &SwitchProjection::Orthographic)
      .Field("SwitchStyle", &SwitchProjection::SwitchStyle)
      .Field("SwitchEase", &SwitchProjection::SwitchEase)
      .Field("SwitchDuration", &SwitchProjection::SwitchDuration);
}

void SwitchProjection::OnInit() { Target.Bind(Flowchart()); }

void SwitchProjection::OnBegin() {
  eng::GameObject* target = Target.GetValue().get();
  _vcam = eng::Ref<pkg::vcam::VirtualCamera>(target ? target->GetComponent<pkg::vcam::VirtualCamera>() : nullptr);
  _camera = eng::Ref<eng::Camera>(eng::Camera::main());
  _brain = eng::Ref<pkg::vcam::CameraBrain>(ops::MainBrain());
  if (!_vcam || !_camera || !_brain) {
    End(false);
    return;
  }
  pkg::vcam::CameraBrain* brain = _brain.get();
  eng::Camera* camera = _camera.get();
  pkg::vcam::VirtualCamera* vcam = _vcam.get();
  // Read before FixedUpdate is set below, so that OnEnd has the earlier mode to restore.
  _updater = brain->updateMethod();
  brain->SetDefaultBlend({SwitchStyle, SwitchDuration});
  brain->SetUpdateMethod(pkg::vcam::CameraBrain::UpdateMethod::FixedUpdate);
  _duration = ops::SwitchDuration(*brain, SwitchStyle, SwitchDuration, *vcam);

  // Captured before the projection type flips and written back after it, so the picture does not
  // jump before the tween's first step.
  const eng::Matrix4x4 source = camera->projectionMatrix();
  camera->SetOrthographic(Orthographic);
  vcam->SetPriority(Priority);
  vcam->MoveToTopOfPrioritySubqueue();
  camera->SetProjectionMatrix(source);

  const int height = camera->targetHeight();
  // Falls back to a square view when the height is 0, which avoids the division.
  const float aspect = height > 0 ? float(camera->targetWidth()) / float(height) : 1.0f;
  const pkg::vcam::LensSettings& lens = vcam->lens();
  const float size = lens.orthographicSize;
  // The orthographic size is half the height: size 5 with aspect 2 spans -10 to 10 across and -5
  // to 5 upwards.
  const eng::Matrix4x4 goal =
      camera->orthographic()
          ? eng::Matrix4x4::Ortho(-aspect * size, aspect * size, -size, size, lens.nearClipPlane, lens.farClipPlane)
          : eng::Matrix4x4::Perspective(lens.fieldOfView, aspect, lens.nearClipPlane, lens.farClipPlane);

  const eng::Ref<eng::Camera> cameraRef = _camera;
  const eng::Ref<StepFlowchart> owner(Flowchart());
  auto blend = pkg::tween::Tweens::To(
      [cameraRef, source, goal](float t) {
        eng::Camera* c = cameraRef.get();
        if (!c) return;
        // Keeps an ease that overshoots from pushing the matrix past either end.
        t = eng::Mathf::Clamp01(t);
        eng::Matrix4x4 m;
        // Each element is blended on its own: from 2 to 4 at t = 0.25 gives 2.5.
        for (int i = 0; i < 16; ++i) m.m[i] = source.m[i] + t * (goal.m[i] - source.m[i]);
        c->SetProjectionMatrix(m);
      },
      0.0f, 1.0f, _duration);
  blend->SetEase(SwitchEase);
  blend->SetUpdate(pkg::tween::UpdateType::Late);
  // Used only for comparison, so a completion from a tween that _tween no longer holds does not
  // end the step.
  const pkg::tween::Tween* mine = blend.get();
  blend->OnComplete([this, owner, mine] {
    if (owner && _tween.get() == mine) End(false);
  });
  _tween = blend;
}

void SwitchProjection::OnEnd() {
  // Taken out of _tween before Kill, so the comparison in OnComplete no longer matches.
  if (pkg::tween::TweenPtr tween = std::move(_tween)) tween->Kill(false);
  _tween.reset();
  if (pkg::vcam::CameraBrain* brain = _brain.get()) brain->SetUpdateMethod(_updater);
  _brain.Reset();
  if (eng::Camera* camera = _camera.get()) camera->ResetProjectionMatrix();
  _camera.Reset();
  _vcam.Reset();
}

// After a normal end the references and tween are already empty, so a second OnEnd finds nothing
// to undo.
void SwitchProjection::OnReset() { OnEnd(); }

}  // namespace Kel
