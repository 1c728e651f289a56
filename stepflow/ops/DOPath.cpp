/*
 * Drives an existing path component and lets another object follow it. OnBegin configures and
 * starts the path and keeps its tween, OnUpdate copies the position and watches for the end, and
 * OnEnd drops the tween. When OnBegin fails, the tween stays null and OnUpdate does nothing.
 */
#include "stepflow/ops/DOPath.h"

#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pkg/tween/TweenPath.h"

namespace Kel {

ENG_REGISTER(DOPath) {
  b.Field("Target", &DOPath::Target)
      .Field("Path", &DOPath::Path)
      .Field("IsReverse", &DOPath::IsReverse)
      .Field("EaseType", &DOPath::EaseType)
      .Field("Duration", &DOPath::Duration);
}

void DOPath::OnInit() {
  Target.Bind(Flowchart());
  Path.Bind(Flowchart());
}

void DOPath::OnBegin() {
  _tween.reset();
  eng::GameObject* pathObject = Path.GetValue().get();
  auto* path = pathObject ? pathObject->GetComponent<pkg::tween::TweenPath>() : nullptr;
  if (!path) {
    eng::Console::Error("DOPath: Can't find path component!!!");
    return;
  }
  if (!path->isActiveAndEnabled()) {
    eng::Console::Error("DOPath: Path component is not active or enabled!!!");
    return;
  }
  // Playback is started here, so automatic play is switched off. Automatic kill is off too,
  // because OnUpdate still queries the tween once it has finished.
  path->SetAutoPlay(false);
  path->SetAutoKill(false);
  path->SetDuration(Duration);
  path->SetEaseType(EaseType);
  if (IsReverse)
    path->DOPlayBackwards();
  else
    path->DOPlayForward();
  _tween = path->GetTween();
}

void DOPath::OnUpdate() {
  if (!_tween) return;
  eng::GameObject* pathObject = Path.GetValue().get();
  eng::GameObject* target = Target.GetValue().get();
  if (target && pathObject && target != pathObject)
    target->transform()->SetPosition(pathObject->transform()->position());
  // Played backwards a path never reaches its end: its start is where it is done.
  const bool done = IsReverse ? !_tween->IsActive() || (_tween->Elapsed() <= 0 && !_tween->IsPlaying())
                              : !_tween->IsActive() || _tween->IsComplete();
  // Ending comes after the position copy, so the target also gets the position of the last update.
  if (done) End(false);
}

void DOPath::OnEnd() { _tween.reset(); }

}  // namespace Kel
