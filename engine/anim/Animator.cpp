/*
 * Plays the states of an animator controller and writes the resulting values to the objects.
 * Update takes the layers in order: ApplyPending starts what Play or a cross-fade has queued,
 * Advance moves the time on and fires the events passed, and CheckTransitions may start a blend;
 * WritePose then writes the pose once. layers_ and parameters_ are running copies that
 * EnsureRuntime builds from the controller, with the same layer indices in both. Events run other
 * code in the middle of an update, so the animator or its layers may be gone when such a call
 * returns.
 */
#include "engine/anim/Animator.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/anim/AnimationSystem.h"
#include "engine/console/Console.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_REGISTER(Animator) { Animator::DescribeFields(b); }

// The running state (layers_, parameters_, bindings_) is not listed here, as EnsureRuntime and
// Bindings can build it again from the controller.
void Animator::DescribeFields(TypeBuilder<Animator>& b) {
  b.Field("controller", &Animator::controller_)
      .Field("speed", &Animator::speed_)
      .Field("updateMode", &Animator::updateMode_)
      .Field("keepAnimatorStateOnDisable", &Animator::keepStateOnDisable_)
      .Method("SetTrigger", &Animator::SetTriggerMessage)
      .Method("Play", &Animator::PlayMessage)
      .Method("Rebind", &Animator::Rebind);
}

namespace {
// The pointer form of any_cast gives null on another type instead of throwing, so a message whose
// argument is not exactly a std::string, a const char* for instance, is ignored by both callers.
// The result points into arg and lives no longer than it.
const std::string* NameIn(const std::any& arg) {
  if (const auto* s = std::any_cast<std::string>(&arg)) return s;
  return nullptr;
}
}  // namespace

void Animator::SetTriggerMessage(const std::any& name) {
  if (const std::string* s = NameIn(name)) SetTrigger(*s);
}

void Animator::PlayMessage(const std::any& stateName) {
  if (const std::string* s = NameIn(stateName)) Play(*s);
}

namespace {

// Entry i is what eight shift steps make of byte i, lowest bit first. For i = 128, seven steps
// only move the bit down to 1, and the eighth shifts it out and leaves 0xEDB88320.
std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

}  // namespace

// The 32-bit pattern is returned in an int, so a valid hash may be negative: "123456789" gives
// 0xCBF43926, which is below zero. Do not use the sign to mean "none".
int Animator::StringToHash(std::string_view name) {
  static const std::array<uint32_t, 256> table = CrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char ch : name) c = table[(c ^ ch) & 0xFF] ^ (c >> 8);
  return static_cast<int>(c ^ 0xFFFFFFFFu);
}

// A state Run in the layer Base answers to both "Run" and "Base.Run", the same two forms that
// FindState accepts.
bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

// The old layers stay in place until the lowered flag makes the next EnsureRuntime rebuild them.
// The bindings go at once, as they are keyed by the old controller's clip pointers.
void Animator::SetRuntimeAnimatorController(AnimatorController* controller) {
  controller_ = Ref<AnimatorController>(controller);
  runtimeReady_ = false;
  bindings_.clear();
}

void Animator::OnEnable() { AnimationSystem::Current().Add(this); }

// Find gives null when no engine is current, and then there is no list to leave. Unless the state
// is kept, the lowered flag makes the next use start again from the default states and parameter
// values.
void Animator::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
  if (!keepStateOnDisable_) runtimeReady_ = false;
}

// Must run before layers_ or parameters_ are relied on. It rebuilds when the flag is down or the
// controller's layer count has changed, and a rebuild drops the playing states, queued requests,
// layer weights and parameter values. Changing only the states inside a layer does not trigger it.
void Animator::EnsureRuntime() {
  AnimatorController* c = controller_.get();
  if (runtimeReady_ && (!c || layers_.size() == c->layers().size())) return;
  runtimeReady_ = true;
  layers_.clear();
  parameters_.clear();
  bindings_.clear();
  if (!c) return;
  for (const auto& def : c->layers()) {
    Layer layer;
    // layers_ is still empty for the first layer, so the base layer gets full weight whatever its
    // default says.
    layer.weight = layers_.empty() ? 1.0f : def.defaultWeight;
    // Here -1 means "no states" or "look the name up", and the loop runs only while the index is
    // negative. A name that is not found falls back to the first state, so only a layer without
    // states keeps -1, which later code takes as nothing to play.
    int index = def.defaultState.empty() ? (def.states.empty() ? -1 : 0) : -1;
    for (size_t i = 0; index < 0 && i < def.states.size(); ++i)
      if (def.states[i].name == def.defaultState) index = static_cast<int>(i);
    if (index < 0 && !def.states.empty()) index = 0;
    layer.current.state = index;
    layers_.push_back(layer);
  }
  for (const auto& p : c->parameters()) parameters_.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

void Animator::Rebind() {
  runtimeReady_ = false;
  EnsureRuntime();
}

// Counts the controller's layers rather than layers_, so it holds even before the runtime is
// built.
int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers().size()) : 0; }

std::string Animator::GetLayerName(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return controller_->layers()[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
  for (int i = 0; i < layerCount(); ++i)
    if (controller_->layers()[i].name == name) return i;
  return -1;
}

// The cast is needed because even a getter may be the first use and has to build the runtime.
float Animator::GetLayerWeight(int layer) const {
  const_cast<Animator*>(this)->EnsureRuntime();
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
  return layers_[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  EnsureRuntime();
  if (layer <= 0 || layer >= static_cast<int>(layers_.size())) return;  // the base layer always counts fully
  layers_[layer].weight = Mathf::Clamp01(weight);
}

// Gives null for an index out of range, -1 included, so callers can pass a Playing's state
// unchecked. The pointer goes into the controller's vector and is lost when that vector grows.
const AnimatorState* Animator::StateAt(int layer, int state) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return nullptr;
  const auto& states = controller_->layers()[layer].states;
  return state >= 0 && state < static_cast<int>(states.size()) ? &states[state] : nullptr;
}

// The result is above zero in every case, so callers divide by it without a check. It is the
// length at speed 1; the state's own speed is not in it.
float Animator::StateLength(int layer, int state) const {
  const AnimatorState* s = StateAt(layer, state);
  const AnimationClip* clip = s ? s->clip.get() : nullptr;
  const float length = clip ? clip->length() : 0.0f;
  return length > 0 ? length : 1.0f;  // an empty state lasts a second
}

int Animator::FindState(int layer, std::string_view name) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return -1;
  const auto& def = controller_->layers()[layer];
  for (size_t i = 0; i < def.states.size(); ++i)
    if (def.states[i].name == name || def.name + "." + def.states[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::FindStateByHash(int layer, int hash) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return -1;
  const auto& def = controller_->layers()[layer];
  for (size_t i = 0; i < def.states.size(); ++i)
    if (StringToHash(def.states[i].name) == hash || StringToHash(def.name + "." + def.states[i].name) == hash)
      return static_cast<int>(i);
  return -1;
}

bool Animator::HasState(int layer, int stateNameHash) const { return FindStateByHash(layer, stateNameHash) >= 0; }

// Needs a valid layer and state index, which the callers get from FindStateByHash. There is one
// slot per layer, so a second request before the next update replaces the first.
void Animator::Queue(int layer, int state, Pending pending) {
  EnsureRuntime();
  pending.state = state;
  layers_[layer].pending = pending;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int hash, int layer, float normalizedTime) {
  // With layer -1 this tries every layer from 0 and stops at the first that has the state;
  // otherwise the condition lets only the given layer through. An index past the end skips the
  // loop and ends in the warning.
  for (int l = layer < 0 ? 0 : layer; l < layerCount() && (layer < 0 || l == layer); ++l) {
    const int state = FindStateByHash(l, hash);
    if (state < 0) continue;
    Pending p;
    p.kind = Pending::Kind::Play;
    p.normalizedTime = normalizedTime;
    Queue(l, state, p);
    return;
  }
  Console::Warning("Animator.Play: state could not be found on " + (gameObject() ? gameObject()->name() : name()));
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset, float normalizedTransitionTime) {
  const int hash = StringToHash(stateName);
  for (int l = layer < 0 ? 0 : layer; l < layerCount() && (layer < 0 || l == layer); ++l) {
    const int state = FindStateByHash(l, hash);
    if (state < 0) continue;
    Pending p;
    p.kind = Pending::Kind::CrossFade;
    p.normalizedTime = normalizedTimeOffset;
    p.duration = normalizedTransitionDuration;
    // The duration is a share of the current state's length, which is not looked up until
    // ApplyPending: 0.25 of a 2 second state gives a blend of 0.5 seconds.
    p.durationIsShare = true;
    p.transitionStart = normalizedTransitionTime;
    Queue(l, state, p);
    return;
  }
  Console::Warning("Animator.CrossFade: state could not be found: " + std::string(stateName));
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer,
                                    float fixedTimeOffset) {
  const int hash = StringToHash(stateName);
  for (int l = layer < 0 ? 0 : layer; l < layerCount() && (layer < 0 || l == layer); ++l) {
    const int state = FindStateByHash(l, hash);
    if (state < 0) continue;
    Pending p;
    p.kind = Pending::Kind::CrossFade;
    // ApplyPending multiplies by the same length again, so 0.5 seconds into a 2 second state
    // travels as 0.25. The default offset is 0 and not kUnset, so a fade to the state already
    // playing does start it anew.
    p.normalizedTime = fixedTimeOffset / StateLength(l, state);
    p.duration = transitionSeconds;
    p.durationIsShare = false;
    Queue(l, state, p);
    return;
  }
  Console::Warning("Animator.CrossFadeInFixedTime: state could not be found: " + std::string(stateName));
}

void Animator::ApplyPending(int index) {
  Layer& layer = layers_[index];
  Pending p = layer.pending;
  // The slot is emptied before anything else, so a request takes effect once, even when it turns
  // out to change nothing.
  layer.pending = Pending{};
  if (p.kind == Pending::Kind::None || p.state < 0) return;
  const float length = StateLength(index, p.state);
  // Only minus infinity counts as unset; a negative finite time is a real start position.
  const bool unset = std::isinf(p.normalizedTime) && p.normalizedTime < 0;
  if (p.kind == Pending::Kind::Play) {
    // Outside a blend, a plain Play of the current state leaves it running. With a start time
    // given it is restarted, and its start events become due again.
    if (unset && p.state == layer.current.state && !layer.blending) return;
    layer.blending = false;
    layer.next = Playing{};
    layer.current = Playing{p.state, unset ? 0.0f : p.normalizedTime * length, true};
    return;
  }
  if (unset && p.state == layer.current.state && !layer.blending) return;
  const float start = unset ? 0.0f : p.normalizedTime * length;
  const float seconds = p.durationIsShare ? p.duration * (layer.current.state >= 0 ? StateLength(index, layer.current.state) : 0.0f)
                                          : p.duration;
  // With no state to blend from, or no time to blend over, the cross-fade becomes a direct switch;
  // blendDuration is therefore above zero whenever a blend starts.
  if (layer.current.state < 0 || seconds <= 0) {
    layer.blending = false;
    layer.current = Playing{p.state, start, true};
    return;
  }
  if (layer.blending) layer.current = layer.next;  // interrupting: blend on from where the blend was heading
  layer.next = Playing{p.state, start, true};
  layer.blending = true;
  layer.blendDuration = seconds;
  // A transitionStart of 0.5 on a 2 second blend starts at 1 second elapsed, so the first pose is
  // already half way over.
  layer.blendElapsed = Mathf::Clamp01(p.transitionStart) * seconds;
}

// Turns the running time of a state into a time inside the clip. For a looping clip of 2 seconds,
// 5 gives 1, -0.5 gives 1.5 and 4 gives 2, while a start at 0 stays 0.
float Animator::ClipTime(const AnimationClip* clip, float time) const {
  const float length = clip->length();
  if (length <= 0) return 0;
  if (clip->isLooping()) {
    float t = std::fmod(time, length);
    if (t < 0) t += length;
    // The very end of a loop shows the last frame, not the first.
    if (t == 0 && time > 0) t = length;
    return t;
  }
  return Mathf::Clamp(time, 0.0f, length);
}

// Fires the events passed on the way from one time to the other. The start is left out and the end
// is included, so an event on the border of two updates fires once; a fresh state also takes in
// its start.
void Animator::FireEvents(int layer, const Playing& p, float from, float to) {
  const AnimatorState* s = StateAt(layer, p.state);
  const AnimationClip* clip = s ? s->clip.get() : nullptr;
  if (!clip || clip->events().empty() || !gameObject()) return;
  const float length = clip->length();
  // An event may destroy this animator, so the Ref is tested before and after each message, and a
  // false result ends the whole run.
  const Ref<Animator> self(this);
  auto fire = [&](const AnimationEvent& e) {
    if (!self || !gameObject()) return false;
    gameObject()->SendMessage(e.functionName, std::any(e));
    return static_cast<bool>(self);
  };
  const bool includeStart = p.fresh;
  if (!clip->isLooping() || length <= 0) {
    // Times beyond the clip's end hold at the end.
    const float a = Mathf::Clamp(from, 0.0f, length), b = Mathf::Clamp(to, 0.0f, length);
    // Once a clip that does not loop has reached its end, both times clamp to the same value and
    // its events stay quiet. With length 1, going from 0.9 to 1.2 fires an event at 1, and going
    // on to 1.5 fires nothing.
    if (a == b && !includeStart) return;
    for (const AnimationEvent& e : clip->events()) {
      const bool passed = b >= a ? (e.time > a || (includeStart && e.time == a)) && e.time <= b
                                 : e.time < a && e.time >= b;
      if (passed && !fire(e)) return;
    }
    return;
  }
  // Event times are shifted by whole laps. For length 1, going from 0.9 to 2.1 visits laps 0, 1
  // and 2, so an event at 0.5 fires at 1.5 and one at 0 fires at 1 and 2.
  if (to >= from) {
    // Every lap of the loop between from and to, in order.
    for (float lap = std::floor(from / length) * length; lap <= to; lap += length)
      for (const AnimationEvent& e : clip->events()) {
        const float at = lap + e.time;
        if ((at > from || (includeStart && at == from)) && at <= to && !fire(e)) return;
      }
  } else {
    // Laps and events run backwards here. For length 1, going from 0.2 to -0.3 visits laps 0 and
    // -1, so an event at 0.1 fires before one at 0.8, which falls at -0.2.
    for (float lap = std::floor(from / length) * length; lap + length > to; lap -= length)
      for (auto it = clip->events().rbegin(); it != clip->events().rend(); ++it) {
        const float at = lap + it->time;
        if (at < from && at >= to && !fire(*it)) return;
      }
  }
}

void Animator::Advance(int layer, Playing& p, float dt) {
  if (p.state < 0) return;
  const AnimatorState* s = StateAt(layer, p.state);
  const float delta = dt * (s ? s->speed : 1.0f);
  const float from = p.time;
  p.time += delta;
  // A fresh state goes in even with no time to add, so Update(0) after a Play fires the events at
  // its start time.
  if (delta != 0 || p.fresh) {
    const int state = p.state;
    FireEvents(layer, p, from, p.time);
    // Events at the start time fire once; an event may have started another state, which
    // keeps its own start.
    if (layer < static_cast<int>(layers_.size()) && p.state == state) p.fresh = false;
  }
}

// All conditions must hold, and an empty list holds. A parameter that does not exist makes the
// transition fail without a warning, which would otherwise be logged at every update.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const ParameterValue* p = FindParameter(c.parameter, false);
    if (!p) return false;
    // Bools and triggers count as 1 or 0 in the numeric comparisons, while If and IfNot read the
    // bool slot directly.
    const float value = p->type == AnimatorControllerParameterType::Float ? p->f
                        : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                                          : (p->b ? 1.0f : 0.0f);
    switch (c.mode) {
      case AnimatorConditionMode::If: if (!p->b) return false; break;
      case AnimatorConditionMode::IfNot: if (p->b) return false; break;
      case AnimatorConditionMode::Greater: if (!(value > c.threshold)) return false; break;
      case AnimatorConditionMode::Less: if (!(value < c.threshold)) return false; break;
      case AnimatorConditionMode::Equals: if (value != c.threshold) return false; break;
      case AnimatorConditionMode::NotEqual: if (value == c.threshold) return false; break;
    }
  }
  return true;
}

// Runs only for a transition that is really taken, so a trigger stays set until then, or until
// ResetTrigger.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (ParameterValue* p = FindParameter(c.parameter, false); p && p->type == AnimatorControllerParameterType::Trigger)
      p->b = false;
}

void Animator::CheckTransitions(int index) {
  Layer& layer = layers_[index];
  // No transition is looked at during a blend, so a transition never interrupts one; only a queued
  // cross-fade or Play does.
  if (layer.blending || layer.current.state < 0 || !controller_) return;
  const auto& def = controller_->layers()[index];
  const std::string& currentName = def.states[layer.current.state].name;
  // Loops are counted in, so 2.5 means half way through the third lap. An exit time of 0.75 thus
  // holds from 0.75 onwards and not just once in each lap.
  const float normalized = layer.current.time / StateLength(index, layer.current.state);
  // The order in the controller is the priority: the first transition that fits wins, and a layer
  // takes at most one per call.
  for (const AnimatorTransition& t : def.transitions) {
    if (!t.from.empty() && t.from != currentName) continue;
    if (t.from.empty() && t.to == currentName) continue;  // any-state transitions do not restart their target
    if (t.hasExitTime && normalized < t.exitTime) continue;
    if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire at once and for ever
    if (!ConditionsHold(t)) continue;
    const int target = FindState(index, t.to);
    // Tested before the triggers are consumed, so a transition to an unknown state does not use
    // them up.
    if (target < 0) continue;
    ConsumeTriggers(t);
    Pending p;
    p.kind = Pending::Kind::CrossFade;
    p.state = target;
    p.normalizedTime = t.offset;
    p.duration = t.duration;
    p.durationIsShare = !t.hasFixedDuration;
    layer.pending = p;
    // Applied at once instead of at the next update, so the pose written in this update already
    // belongs to the blend.
    ApplyPending(index);
    return;
  }
}

void Animator::Update(float deltaTime) {
  if (!controller_ || !gameObject()) return;
  EnsureRuntime();
  const Ref<Animator> self(this);
  // A negative speed_ plays backwards, and 0 holds the time still while requests, transitions and
  // the pose are still handled.
  const float dt = deltaTime * speed_;
  for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
    ApplyPending(i);
    Layer& layer = layers_[i];
    Advance(i, layer.current, dt);
    // The events fired in Advance may have destroyed this animator or swapped the controller for
    // one with fewer layers. From here on, layers_ is indexed afresh instead of going through the
    // earlier reference.
    if (!self || i >= static_cast<int>(layers_.size())) return;
    if (layers_[i].blending) {
      Advance(i, layers_[i].next, dt);
      if (!self || i >= static_cast<int>(layers_.size())) return;
      Layer& l = layers_[i];
      // The absolute value lets a blend finish when playing backwards too.
      l.blendElapsed += std::fabs(dt);
      if (l.blendElapsed >= l.blendDuration) {
        // The new state takes its time along, so it goes on from where the blend brought it.
        // CheckTransitions below may leave it again in the same update.
        l.current = l.next;
        l.next = Playing{};
        l.blending = false;
      }
    }
    CheckTransitions(i);
  }
  WritePose();
}

// Gives one entry per curve, in the order of the curves, cached by clip pointer. The returned
// reference holds only until another clip is added to bindings_ or the cache is cleared.
const std::vector<BoundProperty>& Animator::Bindings(const AnimationClip* clip) {
  for (auto& [c, props] : bindings_)
    if (c == clip) {
      bool stale = false;
      for (size_t k = 0; k < props.size(); ++k)
        stale |= props[k].kind != BoundProperty::Kind::None && !props[k].owner;
      // One lost owner makes the whole clip bind again. Entries of kind None do not count as
      // stale, or a clip with such an entry would be bound anew on every call.
      if (!stale) return props;
      props.clear();
      for (const ClipCurve& curve : clip->curves()) props.push_back(BindProperty(gameObject(), curve));
      return props;
    }
  std::vector<BoundProperty> props;
  for (const ClipCurve& curve : clip->curves()) props.push_back(BindProperty(gameObject(), curve));
  bindings_.emplace_back(clip, std::move(props));
  return bindings_.back().second;
}

// Collects every layer into pose_ and applies it once at the end, so the Read calls on the way see
// the objects as they were before this pose.
void Animator::WritePose() {
  pose_.Clear();
  std::vector<Mix>& mixes = mixes_;
  for (int i = 0; i < static_cast<int>(layers_.size()); ++i) {
    const Layer& layer = layers_[i];
    const float weight = i == 0 ? 1.0f : layer.weight;
    // Such a layer adds nothing to the pose, but Update still advances it and fires its events.
    if (weight <= 0) continue;
    mixes.clear();
    // Samples one state's clip into mixes, on side a for the current state and side b for the
    // next. Curves of the two clips that drive the same property share one entry, so they blend
    // with each other.
    auto gather = [&](const Playing& p, bool second) {
      const AnimatorState* s = StateAt(i, p.state);
      const AnimationClip* clip = s ? s->clip.get() : nullptr;
      if (!clip) return;
      const float t = ClipTime(clip, p.time);
      const auto& props = Bindings(clip);
      for (size_t k = 0; k < props.size() && k < clip->curves().size(); ++k) {
        if (!props[k].valid()) continue;
        const float v = clip->curves()[k].curve().Evaluate(t);
        Mix* found = nullptr;
        for (Mix& m : mixes)
          if (m.property.SameAs(props[k])) found = &m;
        if (!found) {
          const float current = props[k].Read();
          mixes.push_back({props[k], current, current, false, false});
          // Taken after the push, as growing the vector may move its elements.
          found = &mixes.back();
        }
        (second ? found->b : found->a) = v;
        (second ? found->hasB : found->hasA) = true;
      }
    };
    gather(layer.current, false);
    float blend = 0;
    if (layer.blending) {
      gather(layer.next, true);
      blend = layer.blendDuration > 0 ? Mathf::Clamp01(layer.blendElapsed / layer.blendDuration) : 1.0f;
    }
    for (const Mix& m : mixes) {
      // A property that only one of the two clips drives blends with the value it has now. With a
      // = 2, b = 6 and a blend of 0.25 the result is 3.
      const float a = m.hasA ? m.a : m.property.Read();
      const float b = layer.blending ? (m.hasB ? m.b : m.property.Read()) : a;
      pose_.Blend(m.property, a + (b - a) * blend, weight);
    }
  }
  pose_.Apply();
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
  AnimatorStateInfo info;
  const AnimatorState* s = StateAt(layer, p.state);
  if (!s) return info;
  const std::string& layerName = controller_->layers()[layer].name;
  info.shortNameHash = StringToHash(s->name);
  info.fullPathHash = StringToHash(layerName + "." + s->name);
  info.tagHash = StringToHash(s->tag);
  const float length = StateLength(layer, p.state);
  // The time already includes the state's speed, so it is divided by the plain length; info.length
  // below is the real duration, 1.5 seconds for a 3 second clip at speed 2.
  info.normalizedTime = p.time / length;
  info.speed = s->speed;
  info.speedMultiplier = 1.0f;
  info.length = s->speed != 0 ? length / std::fabs(s->speed) : length;
  info.loop = s->clip && s->clip->isLooping();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const_cast<Animator*>(this)->EnsureRuntime();
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  return Info(layer, layers_[layer].current);
}

// Gives an empty info outside a blend. Unlike the getter for the current state, it does not build
// the runtime.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].blending) return {};
  return Info(layer, layers_[layer].next);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[layer].blending;
}

// Building the runtime first matters: a value set before the first Update would otherwise be
// overwritten by the defaults. The pointer is good until parameters_ is rebuilt.
Animator::ParameterValue* Animator::FindParameter(std::string_view name, bool warn) {
  EnsureRuntime();
  for (ParameterValue& p : parameters_)
    if (p.name == name) return &p;
  if (warn) Console::Warning("Parameter '" + std::string(name) + "' does not exist.");
  return nullptr;
}

const Animator::ParameterValue* Animator::FindParameter(std::string_view name, bool warn) const {
  return const_cast<Animator*>(this)->FindParameter(name, warn);
}

// A trigger lives in the same slot as a bool, so GetBool tells whether it is still waiting to be
// consumed.
void Animator::SetTrigger(std::string_view name) {
  if (ParameterValue* p = FindParameter(name, true)) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (ParameterValue* p = FindParameter(name, true)) p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (ParameterValue* p = FindParameter(name, true)) p->b = value;
}
bool Animator::GetBool(std::string_view name) const {
  const ParameterValue* p = FindParameter(name, true);
  return p && p->b;
}
// The setters write the slot of their own type whatever the parameter was declared as, while
// ConditionsHold reads the slot of the declared type.
void Animator::SetFloat(std::string_view name, float value) {
  if (ParameterValue* p = FindParameter(name, true)) p->f = value;
}
float Animator::GetFloat(std::string_view name) const {
  const ParameterValue* p = FindParameter(name, true);
  return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (ParameterValue* p = FindParameter(name, true)) p->i = value;
}
int Animator::GetInteger(std::string_view name) const {
  const ParameterValue* p = FindParameter(name, true);
  return p ? p->i : 0;
}

}  // namespace eng
