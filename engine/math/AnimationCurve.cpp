/*
 * Keeps keys sorted by time and evaluates the cubic Hermite segments between them. Evaluate first
 * wraps a time outside the keys, then finds its segment by binary search and blends the two keys
 * around it. That search needs the order, so whatever places keys goes through SetKeys or
 * InsertSorted. AddKey and MoveKey keep a second key off a time already taken, while SetKeys
 * accepts shared times.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/console/Console.h"
#include "engine/math/Mathf.h"

namespace eng {
namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

void LogBadIndex(const char* operation, int index, std::size_t count) {
  Console::Error(std::string("AnimationCurve.") + operation + ": key index " + std::to_string(index) +
                 " out of range (" + std::to_string(count) + " keys)");
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // Swapped ends give the same slope, as both differences change sign: (0, 0) to (2, 10) is 5
  // either way round.
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, 0.0f), Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
  return AnimationCurve({Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)});
}

// Needs at least one key; Evaluate calls it with two or more.
float AnimationCurve::WrapTime(float time, WrapMode mode) const {
  const float first = keys_.front().time;
  const float span = keys_.back().time - first;
  // The span is zero when all keys share one time, which SetKeys allows. Written as a negation,
  // the test catches NaN as well.
  if (!(span > 0.0f)) return first;
  switch (mode) {
    case WrapMode::Loop: return first + Mathf::Repeat(time - first, span);
    case WrapMode::PingPong: return first + Mathf::PingPong(time - first, span);
    default: return Mathf::Clamp(time, first, keys_.back().time);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  if (time < keys_.front().time)
    time = WrapTime(time, preWrapMode_);
  else if (time > keys_.back().time)
    time = WrapTime(time, postWrapMode_);
  // NaN fails both comparisons above. Without this line the search would find no later key and
  // answer the last value.
  if (std::isnan(time)) return keys_.front().value;

  // The first key later than time ends the segment; a time at or past the last key is that key.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0.0f), EarlierThan);
  if (next == keys_.end()) return keys_.back().value;
  // Keeps next - 1 below from stepping in front of the first key.
  if (next == keys_.begin()) return keys_.front().value;
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  // Greater than zero even where keys share a time, because k0.time <= time < k1.time.
  const float dt = k1.time - k0.time;
  // Tangents are value per unit of time, but s runs from 0 to 1 over the segment, so they are
  // scaled by its length: slope 5 over 2 units gives 10.
  const float m0 = k0.outTangent * dt;
  const float m1 = k1.inTangent * dt;
  // An infinite tangent on either side makes the segment a step, which holds k0's value until k1's
  // time.
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
  const float s = (time - k0.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // For the line from (0, 0) to (2, 10) at time 1, s is 0.5 and the sum is 0 + 0.125 * 10 + 0.5 *
  // 10 - 0.125 * 10 = 5.
  return (2.0f * s3 - 3.0f * s2 + 1.0f) * k0.value + (s3 - 2.0f * s2 + s) * m0 + (-2.0f * s3 + 3.0f * s2) * k1.value +
         (s3 - s2) * m1;
}

int AnimationCurve::InsertSorted(const Keyframe& key) {
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierThan);
  const auto inserted = keys_.insert(at, key);  // may reallocate: take begin() afterwards
  return static_cast<int>(inserted - keys_.begin());
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // Times are compared exactly, so a key a tiny step away is accepted.
  for (const Keyframe& k : keys_)
    if (k.time == key.time) return -1;
  return InsertSorted(key);
}

int AnimationCurve::AddKey(float time, float value) {
  const int index = AddKey(Keyframe(time, value));
  if (index < 0) return index;
  // Catmull-Rom style: the slope between the neighbours, one-sided at the ends.
  const int last = length() - 1;
  // A lone key would be its own neighbour on both sides, and the slope 0 / 0.
  if (last == 0) return index;
  // At an end the new key stands in for the missing neighbour. Adding (1, 3) between (0, 0) and
  // (2, 4) gives slope 4 / 2 = 2; the neighbours keep their own tangents.
  const Keyframe& before = keys_[std::max(index - 1, 0)];
  const Keyframe& after = keys_[std::min(index + 1, last)];
  const float slope = (after.value - before.value) / (after.time - before.time);
  keys_[index].inTangent = slope;
  keys_[index].outTangent = slope;
  return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) {
    LogBadIndex("MoveKey", index, keys_.size());
    return -1;
  }
  // A copy, since key may refer to an element of keys_, which the erase below would shift.
  Keyframe moved = key;
  for (int i = 0; i < length(); ++i)
    if (i != index && keys_[i].time == key.time) {
      // Only the time falls back; the new value and tangents are still taken.
      moved.time = keys_[index].time;
      break;
    }
  // Erased before inserting, so the answer is the index in the finished curve: with times 0, 1, 2,
  // moving key 0 to 1.5 answers 1, and the key at 1 becomes index 0.
  keys_.erase(keys_.begin() + index);
  return InsertSorted(moved);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) {
    LogBadIndex("RemoveKey", index, keys_.size());
    return;
  }
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= length()) {
    LogBadIndex("SmoothTangents", index, keys_.size());
    return;
  }
  Keyframe& key = keys_[index];
  // Maps weight from -1..1 to 0..1. With in tangent 2 and out tangent 6, weight 0.5 becomes 0.75
  // and the tangent 5.
  const float towardsOut = (Mathf::Clamp(weight, -1.0f, 1.0f) + 1.0f) * 0.5f;
  const float tangent = key.inTangent + (key.outTangent - key.inTangent) * towardsOut;
  key.inTangent = tangent;
  key.outTangent = tangent;
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Stable, because the order of keys sharing a time matters: with values 2 and 5 at one time,
  // Evaluate answers 5 exactly there, a jump.
  std::stable_sort(keys.begin(), keys.end(), EarlierThan);
  keys_ = std::move(keys);
}

// The reference holds only until keys are next added, moved, removed or replaced.
const Keyframe& AnimationCurve::operator[](int index) const {
  if (index < 0 || index >= length())
    throw std::out_of_range("AnimationCurve key index out of range: " + std::to_string(index));
  return keys_[index];
}

}  // namespace eng
