/*
 * Holds one path tween for its object and builds it on demand. The setters that shape the tween
 * only mark it stale; the play and restart calls go through Ensure, which replaces a stale or
 * killed tween with one made from the current settings. Pause, rewind, complete and kill act on
 * the tween at hand and never build one.
 */
#include "pkg/tween/TweenPath.h"

#include "pkg/tween/TransformTweens.h"

namespace pkg::tween {

ENG_REGISTER(TweenPath) { TweenPath::DescribeFields(b); }

void TweenPath::DescribeFields(eng::TypeBuilder<TweenPath>& b) {
  // The names bind straight to the members, so a write through them skips the setters and leaves
  // stale_ as it was.
  b.Field("waypoints", &TweenPath::waypoints_)
      .Field("pathType", &TweenPath::pathType_)
      .Field("isClosedPath", &TweenPath::closed_)
      .Field("duration", &TweenPath::duration_)
      .Field("easeType", &TweenPath::easeType_)
      .Field("loops", &TweenPath::loops_)
      .Field("loopType", &TweenPath::loopType_)
      .Field("delay", &TweenPath::delay_)
      .Field("autoPlay", &TweenPath::autoPlay_)
      .Field("autoKill", &TweenPath::autoKill_);
}

void TweenPath::SetWaypoints(std::vector<eng::Vector3> points) {
  waypoints_ = std::move(points);
  stale_ = true;
}
void TweenPath::SetPathType(PathType type) {
  pathType_ = type;
  stale_ = true;
}
void TweenPath::SetIsClosedPath(bool closed) {
  closed_ = closed;
  stale_ = true;
}
void TweenPath::SetDuration(float seconds) {
  duration_ = seconds;
  stale_ = true;
}
void TweenPath::SetEaseType(Ease ease) {
  easeType_ = ease;
  stale_ = true;
}
void TweenPath::SetLoops(int loops) {
  loops_ = loops;
  stale_ = true;
}
void TweenPath::SetLoopType(LoopType type) {
  loopType_ = type;
  stale_ = true;
}
void TweenPath::SetDelay(float seconds) {
  delay_ = seconds;
  stale_ = true;
}
void TweenPath::SetAutoKill(bool kill) {
  autoKill_ = kill;
  // Passed on to the existing tween, so this setting needs no rebuild.
  if (tween_) tween_->SetAutoKill(kill);
}

std::shared_ptr<PathTweener> TweenPath::Ensure() {
  if (tween_ && tween_->IsActive() && !stale_) return tween_;
  // Killed without completing, so the object is not thrown to the old path's end before the new
  // one is made.
  if (tween_ && tween_->IsActive()) tween_->Kill();
  stale_ = false;
  tween_ = pkg::tween::DOPath(transform(), waypoints_, duration_, pathType_, closed_);
  tween_->SetEase(easeType_);
  tween_->SetLoops(loops_, loopType_);
  tween_->SetDelay(delay_);
  tween_->SetAutoKill(autoKill_);
  // A new tween starts out playing; pausing it leaves the next move to the calling method.
  tween_->Pause();
  return tween_;
}

std::shared_ptr<PathTweener> TweenPath::GetTween() {
  // A killed tween is handed back as it is, even if settings have changed since; DOPlay would
  // replace it.
  if (!tween_ || (stale_ && tween_->IsActive())) Ensure();
  return tween_;
}

void TweenPath::DOPlay() { Ensure()->Play(); }
void TweenPath::DOPlayForward() { Ensure()->PlayForward(); }
void TweenPath::DOPlayBackwards() { Ensure()->PlayBackwards(); }
void TweenPath::DOPause() {
  if (tween_) tween_->Pause();
}
void TweenPath::DORestart() { Ensure()->Restart(); }
void TweenPath::DORewind() {
  if (tween_) tween_->Rewind();
}
void TweenPath::DOComplete() {
  if (tween_) tween_->Complete();
}
void TweenPath::DOKill() {
  if (tween_) tween_->Kill();
}

void TweenPath::Start() {
  if (autoPlay_) DOPlay();
}

void TweenPath::OnDestroy() {
  if (tween_) tween_->Kill();
}

}  // namespace pkg::tween
