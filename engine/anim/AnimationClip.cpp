/*
 * Stores keyed curves and timed events and samples the curves onto an object tree. SetCurve and
 * AddEvent fill the two lists, which length and SampleAnimation read. Evaluation goes through
 * ClipCurve::curve, which builds its curve from the keys on first use.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/anim/ClipPose.h"

namespace eng {

ENG_REGISTER(AnimationClip) { AnimationClip::DescribeFields(b); }

void AnimationClip::DescribeFields(TypeBuilder<AnimationClip>& b) {
  b.Field("length", &AnimationClip::length_)
      .Field("frameRate", &AnimationClip::frameRate_)
      .Field("loop", &AnimationClip::loop_)
      .Field("curves", &AnimationClip::curves_)
      .Field("events", &AnimationClip::events_);
}

const AnimationCurve& ClipCurve::curve() const {
  // Built once: keys must be final before the first call, since later changes to them do not reach
  // built_.
  if (!isBuilt_) {
    built_ = AnimationCurve(keys);
    isBuilt_ = true;
  }
  return built_;
}

AnimationClip::AnimationClip() = default;

float AnimationClip::length() const {
  // A set length wins, even 0. Otherwise a last key at 1.5 and an event at 2.0 give 2.0, and an
  // empty clip gives 0.
  if (length_ >= 0) return length_;
  float end = 0;
  for (const ClipCurve& c : curves_)
    if (!c.keys.empty()) end = std::max(end, c.curve().keys().back().time);
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::SetCurve(const std::string& path, const std::string& type, const std::string& property,
                             const AnimationCurve& curve) {
  std::erase_if(curves_, [&](const ClipCurve& c) { return c.path == path && c.type == type && c.property == property; });
  if (curve.length() == 0) return;
  ClipCurve c;
  c.path = path;
  c.type = type;
  c.property = property;
  c.keys = curve.keys();
  c.built_ = curve;
  c.isBuilt_ = true;
  curves_.push_back(std::move(c));
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
  events_.push_back(event);
  // Stable, so events with equal times keep the order in which they were added.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
  ClipPose pose;
  // The time is passed on as given, without wrapping for looping clips; a caller that loops must
  // wrap it first.
  for (const ClipCurve& c : curves_) pose.Blend(BindProperty(root, c), c.curve().Evaluate(time), 1.0f);
  pose.Apply();
}

}  // namespace eng
