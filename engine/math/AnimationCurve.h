#pragma once
#include <initializer_list>
#include <vector>

#include "engine/math/Keyframe.h"
#include "engine/math/WrapMode.h"

namespace eng {

// A value over time given by keys joined with cubic Hermite segments. Keys are always sorted by
// time. No keys evaluate to 0, one key to its value everywhere. Before the first and after the last
// key the wrap modes apply: Loop and PingPong repeat the keyed span, anything else holds the end
// value.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd); one key when the times
  // are equal.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-curve with flat ends between the two points; one key when the times are equal.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  float Evaluate(float time) const;

  // Adds a key whose tangents are smoothed from its neighbours. Answers its index, or -1 when a key
  // already sits at that time (the curve is then unchanged).
  int AddKey(float time, float value);
  // Adds the key as given; -1 when a key already sits at its time.
  int AddKey(const Keyframe& key);
  // Replaces key index by key and answers its new index. When another key already sits at
  // key.time, the moved key keeps the old key's time. An invalid index logs an error and answers -1.
  int MoveKey(int index, const Keyframe& key);
  // An invalid index logs an error and changes nothing.
  void RemoveKey(int index);
  // Makes the key's in and out tangent equal: weight 0 averages them, weight 1 takes the out
  // tangent, -1 the in tangent. An invalid index logs an error.
  void SmoothTangents(int index, float weight);

  int length() const { return static_cast<int>(keys_.size()); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  // Keys are sorted by time (keys sharing a time keep their order).
  void SetKeys(std::vector<Keyframe> keys);
  // An index outside [0, length) is a programming error and throws std::out_of_range.
  const Keyframe& operator[](int index) const;

  WrapMode preWrapMode() const { return preWrapMode_; }
  WrapMode postWrapMode() const { return postWrapMode_; }
  void SetPreWrapMode(WrapMode mode) { preWrapMode_ = mode; }
  void SetPostWrapMode(WrapMode mode) { postWrapMode_ = mode; }

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  float WrapTime(float time, WrapMode mode) const;
  int InsertSorted(const Keyframe& key);

  std::vector<Keyframe> keys_;
  WrapMode preWrapMode_ = WrapMode::ClampForever;
  WrapMode postWrapMode_ = WrapMode::ClampForever;
};

}  // namespace eng
