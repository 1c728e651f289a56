#include "pkg/tween/TweenPath.h"

#include "pkg/tween/TransformTweens.h"

namespace pkg::tween {

ENG_REGISTER(TweenPath) { TweenPath::DescribeFields(b); }

void TweenPath::DescribeFields(eng::TypeBuilder<TweenPath>& b) {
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
  if (waypoints_ == points) return;  // unchanged: the tween made from it stays
  waypoints_ = std::move(points);
  stale_ = true;
}
void TweenPath::SetPathType(PathType type) {
  if (pathType_ == type) return;  // unchanged: the tween made from it stays
  pathType_ = type;
  stale_ = true;
}
void TweenPath::SetIsClosedPath(bool closed) {
  if (closed_ == closed) return;  // unchanged: the tween made from it stays
  closed_ = closed;
  stale_ = true;
}
void TweenPath::SetDuration(float seconds) {
  if (duration_ == seconds) return;  // unchanged: the tween made from it stays
  duration_ = seconds;
  stale_ = true;
}
void TweenPath::SetEaseType(Ease ease) {
  if (easeType_ == ease) return;  // unchanged: the tween made from it stays
  easeType_ = ease;
  stale_ = true;
}
void TweenPath::SetLoops(int loops) {
  if (loops_ == loops) return;  // unchanged: the tween made from it stays
  loops_ = loops;
  stale_ = true;
}
void TweenPath::SetLoopType(LoopType type) {
  if (loopType_ == type) return;  // unchanged: the tween made from it stays
  loopType_ = type;
  stale_ = true;
}
void TweenPath::SetDelay(float seconds) {
  if (delay_ == seconds) return;  // unchanged: the tween made from it stays
  delay_ = seconds;
  stale_ = true;
}
void TweenPath::SetAutoKill(bool kill) {
  autoKill_ = kill;
  if (tween_) tween_->SetAutoKill(kill);
}

std::shared_ptr<PathTweener> TweenPath::Ensure() {
  if (tween_ && tween_->IsActive() && !stale_) return tween_;
  if (tween_ && tween_->IsActive()) tween_->Kill();
  stale_ = false;
  tween_ = pkg::tween::DOPath(transform(), waypoints_, duration_, pathType_, closed_);
  tween_->SetEase(easeType_);
  tween_->SetLoops(loops_, loopType_);
  tween_->SetDelay(delay_);
  tween_->SetAutoKill(autoKill_);
  tween_->Pause();
  return tween_;
}

std::shared_ptr<PathTweener> TweenPath::GetTween() {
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
