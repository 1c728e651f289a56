#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "pkg/tween/Tween.h"

namespace pkg::tween {

// A tween of a position along waypoints, at an even speed along the path. The path starts
// where the value is when the tween begins; relative waypoints are offsets from there.
class PathTweener : public Tween {
 public:
  using Getter = std::function<eng::Vector3()>;
  using Setter = std::function<void(const eng::Vector3&)>;

  PathTweener(Getter getter, Setter setter, std::vector<eng::Vector3> waypoints, float duration,
              PathType type = PathType::Linear, bool closed = false);

  // The point at a share (0..1) of the path's length; the start before the tween begins.
  eng::Vector3 PathPoint(float share) const;
  float pathLength() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 protected:
  void Initialize() override;
  void Render(int loop, float contentTime, int fromLoop, float fromTime) override;

 private:
  Getter getter_;
  Setter setter_;
  std::vector<eng::Vector3> waypoints_;
  PathType type_;
  bool closed_;
  std::vector<eng::Vector3> samples_;  // the path as a fine polyline
  std::vector<float> lengths_;         // distance along it at each sample
};

}  // namespace pkg::tween
