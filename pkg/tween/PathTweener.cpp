/*
 * Moves a point along a path by distance, so that a linear ease gives even speed whatever the
 * waypoint spacing. Initialize flattens the path into samples_ and stores the running length to
 * each in lengths_; the two share their indices. Render eases the time share and PathPoint finds
 * the place at that share of the length.
 */
#include "pkg/tween/PathTweener.h"

#include <algorithm>

namespace pkg::tween {

using eng::Vector3;

namespace {

constexpr int kSamplesPerSegment = 20;

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

}  // namespace

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration, PathType type,
                         bool closed)
    : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), waypoints_(std::move(waypoints)),
      type_(type), closed_(closed) {}

void PathTweener::Initialize() {
  const Vector3 start = getter_();
  std::vector<Vector3> points{start};
  // Relative waypoints are offsets from the start, not from one another: start 10 with 5 and 8
  // gives 15 and 18.
  for (const Vector3& w : waypoints_) points.push_back(isRelative() ? start + w : w);
  if (closed_ && points.size() > 1) points.push_back(start);
  samples_.clear();
  lengths_.clear();
  samples_.push_back(points[0]);
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (type_ == PathType::Linear) {
      samples_.push_back(points[i + 1]);
      continue;
    }
    // End segments mirror their neighbour as the outside control point (a closed path wraps).
    const Vector3 before = i > 0 ? points[i - 1] : (closed_ && n > 2 ? points[n - 2] : points[0] * 2.0f - points[1]);
    // On a closed path the last point repeats the first, so wrapping skips it: points[n - 2] comes
    // before the start, points[1] after the end.
    const Vector3 after = i + 2 < n ? points[i + 2] : (closed_ && n > 2 ? points[1] : points[i + 1] * 2.0f - points[i]);
    for (int k = 1; k <= kSamplesPerSegment; ++k)
      samples_.push_back(CatmullRom(before, points[i], points[i + 1], after, float(k) / kSamplesPerSegment));
  }
  float total = 0;
  lengths_.push_back(0);
  for (size_t i = 1; i < samples_.size(); ++i) {
    total += (samples_[i] - samples_[i - 1]).magnitude();
    lengths_.push_back(total);
  }
}

Vector3 PathTweener::PathPoint(float share) const {
  if (samples_.empty()) return getter_();
  if (samples_.size() == 1 || lengths_.back() <= 0) return samples_[0];
  // The clamp holds eases that overshoot at the ends of the path.
  const float distance = std::clamp(share, 0.0f, 1.0f) * lengths_.back();
  const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  // With lengths 0, 2, 5 and distance 3.5, i is 2 and t is 1.5 / 3 = 0.5. At the full length
  // upper_bound returns end(), and the min brings i back to the last sample.
  const size_t i = std::min<size_t>(std::max<ptrdiff_t>(it - lengths_.begin(), 1), samples_.size() - 1);
  const float span = lengths_[i] - lengths_[i - 1];
  const float t = span > 0 ? (distance - lengths_[i - 1]) / span : 0.0f;
  return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], t);
}

void PathTweener::Render(int, float contentTime, int, float) {
  // A tween without duration goes straight to the end.
  setter_(PathPoint(Eased(duration_ > 0 ? contentTime / duration_ : 1.0f)));
}

}  // namespace pkg::tween
