#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "pkg/tween/PathTweener.h"

namespace pkg::tween {

// A path placed in a scene: moves its own object from where it stands through the waypoints
// (world space). With autoPlay it starts by itself; otherwise the DOPlay calls make and play
// its tween. Settings changed after the tween was made take effect when it is made anew
// (the next play after a change).
class TweenPath : public eng::Behaviour {
  ENG_TYPE(TweenPath, eng::Behaviour)

 public:
  const std::vector<eng::Vector3>& waypoints() const { return waypoints_; }
  void SetWaypoints(std::vector<eng::Vector3> points);
  PathType pathType() const { return pathType_; }
  void SetPathType(PathType type);
  bool isClosedPath() const { return closed_; }
  void SetIsClosedPath(bool closed);
  float duration() const { return duration_; }
  void SetDuration(float seconds);
  Ease easeType() const { return easeType_; }
  void SetEaseType(Ease ease);
  int loops() const { return loops_; }
  void SetLoops(int loops);
  LoopType loopType() const { return loopType_; }
  void SetLoopType(LoopType type);
  float delay() const { return delay_; }
  void SetDelay(float seconds);
  bool autoPlay() const { return autoPlay_; }
  void SetAutoPlay(bool play) { autoPlay_ = play; }
  bool autoKill() const { return autoKill_; }
  void SetAutoKill(bool kill);

  // The current tween (made on first use); null once killed and not made again.
  std::shared_ptr<PathTweener> GetTween();
  void DOPlay();
  void DOPlayForward();
  void DOPlayBackwards();
  void DOPause();
  void DORestart();
  void DORewind();
  void DOComplete();
  void DOKill();

  void Start() override;
  void OnDestroy() override;

  static void DescribeFields(eng::TypeBuilder<TweenPath>& b);

 private:
  std::shared_ptr<PathTweener> Ensure();

  std::vector<eng::Vector3> waypoints_;
  PathType pathType_ = PathType::Linear;
  bool closed_ = false;
  float duration_ = 1.0f;
  Ease easeType_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  float delay_ = 0.0f;
  bool autoPlay_ = true;
  bool autoKill_ = true;
  std::shared_ptr<PathTweener> tween_;
  bool stale_ = true;
};

}  // namespace pkg::tween
