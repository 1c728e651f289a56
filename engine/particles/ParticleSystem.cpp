/*
 * Runs emission and motion of particles as a small state machine. Play just marks a restart; the
 * work happens when LateUpdate calls Advance, which carries out a pending restart and then a step.
 * A step moves the old particles first and then emits, splitting its time at cycle ends and giving
 * each span to the rate and the bursts. New particles are added in Spawn, which reads the matrix,
 * gravity and emitter movement that Step or Emit must set beforehand.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/GradientTraits.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// EmitOver takes cycle lengths off the step until nothing is left, so a looping cycle of zero
// length would never finish.
constexpr float kMinDuration = 0.05f;
// With unlimited repeats, a zero interval would keep the burst loop at the same time forever.
constexpr float kMinBurstInterval = 0.01f;
// Prewarming runs one cycle in steps of about this length, at most kMaxPrewarmSteps.
constexpr float kPrewarmStep = 1.0f / 30.0f;
constexpr int kMaxPrewarmSteps = 300;

}  // namespace

ENG_REGISTER(ParticleSystem) { ParticleSystem::DescribeFields(b); }

void ParticleSystem::DescribeFields(TypeBuilder<ParticleSystem>& b) {
  b.Field("duration", &ParticleSystem::duration_)
      .Field("looping", &ParticleSystem::looping_)
      .Field("prewarm", &ParticleSystem::prewarm_)
      .Field("startDelay", &ParticleSystem::startDelay_)
      .Field("playOnAwake", &ParticleSystem::playOnAwake_)
      .Field("maxParticles", &ParticleSystem::maxParticles_)
      .Field("startLifetime", &ParticleSystem::startLifetime_)
      .Field("startSpeed", &ParticleSystem::startSpeed_)
      .Field("startSize", &ParticleSystem::startSize_)
      .Field("startRotation", &ParticleSystem::startRotation_)
      .Field("startColor", &ParticleSystem::startColor_)
      .Field("gravityModifier", &ParticleSystem::gravityModifier_)
      .Field("simulationSpace", &ParticleSystem::simulationSpace_)
      .Field("rateOverTime", &ParticleSystem::rateOverTime_)
      .Field("bursts", &ParticleSystem::bursts_)
      .Field("shape", &ParticleSystem::shape_)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime_)
      .Field("randomSeed", &ParticleSystem::randomSeed_);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
  if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
  random_.InitState(randomSeed_ != 0 ? randomSeed_ : Engine::Current().random().NextUInt());
}

void ParticleSystem::OnEnable() {
  if (playOnAwake_) PlayOne();
}

void ParticleSystem::OnDisable() { StopOne(ParticleStopBehavior::StopEmittingAndClear); }

void ParticleSystem::LateUpdate() {
  ProfileScope section(ProfileScope::Current(), "particles");
  Advance(Time::deltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject()->GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* s : Systems(withChildren)) s->PlayOne();
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* s : Systems(withChildren)) s->StopOne(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* s : Systems(withChildren)) {
    s->particles_.clear();
    if (s->state_ == State::Stopping) s->state_ = State::Stopped;
  }
}

void ParticleSystem::PlayOne() {
  // Play on a playing system changes nothing, even when a non-looping one has stopped emitting and
  // its last particles are still alive. From Stopping it restarts and keeps the old particles.
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  emitting_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  restartPending_ = true;
}

void ParticleSystem::StopOne(ParticleStopBehavior behavior) {
  restartPending_ = false;
  emitting_ = false;
  if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
  state_ = particles_.empty() || state_ == State::Stopped ? State::Stopped : State::Stopping;
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emitMatrix_ = simulationSpace_ == ParticleSimulationSpace::World ? transform()->localToWorldMatrix()
                                                                  : Matrix4x4::identity();
  gravity_ = Gravity();
  emitterMove_ = Vector3::zero();
  for (int i = 0; i < count; ++i)
    if (!Spawn(0.0f)) break;
  // A stopped system counts as Stopping while these particles live, so that Step returns it to
  // Stopped after the last.
  if (state_ == State::Stopped && !particles_.empty()) state_ = State::Stopping;
}

void ParticleSystem::SetDuration(float seconds) { duration_ = std::max(seconds, kMinDuration); }

void ParticleSystem::SetSimulationSpace(ParticleSimulationSpace space) {
  if (space == simulationSpace_) return;
  // Particles stay where they are in the world.
  const Matrix4x4 m = space == ParticleSimulationSpace::World ? transform()->localToWorldMatrix()
                                                              : transform()->localToWorldMatrix().inverse();
  for (Particle& p : particles_) {
    p.position = m.MultiplyPoint3x4(p.position);
    p.velocity = m.MultiplyVector(p.velocity);
  }
  simulationSpace_ = space;
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace_ == ParticleSimulationSpace::World ? p.position
                                                            : transform()->localToWorldMatrix().MultiplyPoint3x4(p.position);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
  if (colorOverLifetime_.empty()) return p.startColor;
  return p.startColor * colorOverLifetime_.Evaluate(p.normalizedAge());
}

Vector3 ParticleSystem::Gravity() const {
  if (gravityModifier_ == 0.0f) return Vector3::zero();
  const PhysicsWorld* world = PhysicsWorld::Find();
  const Vector3 g = (world ? world->gravity : Vector3(0.0f, -9.81f))  * gravityModifier_;
  // Step and Spawn add gravity in simulation space, so a local system needs it turned into the
  // emitter's axes; a rotated emitter then still drops its particles downward in the world.
  return simulationSpace_ == ParticleSimulationSpace::World ? g : transform()->InverseTransformDirection(g);
}

void ParticleSystem::Advance(float seconds) {
  if (restartPending_) Restart();
  Step(seconds);
}

void ParticleSystem::Restart() {
  restartPending_ = false;
  if (randomSeed_ != 0) random_.InitState(randomSeed_);
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  emitting_ = true;
  delayLeft_ = std::max(0.0f, startDelay_);
  // Set before the prewarm steps, so the first emission does not trail from wherever the emitter
  // was last.
  lastEmitterPosition_ = transform()->position();
  if (!prewarm_ || !looping_) return;
  // As if the system had been running for a whole cycle already.
  delayLeft_ = 0.0f;
  const float cycle = std::max(duration_, kMinDuration);
  // A 5 second cycle gives 150 steps of 1/30 s; a 20 second one would need 600 and is cut to 300
  // of about 0.067 s.
  const int steps = std::clamp(int(std::ceil(cycle / kPrewarmStep)), 1, kMaxPrewarmSteps);
  for (int i = 0; i < steps; ++i) Step(cycle / float(steps));
  time_ = 0.0f;
}

void ParticleSystem::Step(float seconds) {
  gravity_ = Gravity();
  if (seconds > 0.0f && !particles_.empty()) {
    const Vector3 dv = gravity_ * seconds;
    // Survivors are shifted down in place, which drops the dead in one pass and keeps the emission
    // order that the renderer's age sorting relies on.
    size_t out = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
      Particle& p = particles_[i];
      p.age += seconds;
      if (p.age >= p.lifetime) continue;
      p.velocity += dv;
      p.position += p.velocity * seconds;
      if (out != i) particles_[out] = p;
      ++out;
    }
    particles_.resize(out);
  }
  const Vector3 emitter = transform()->position();
  if (isEmitting() && seconds > 0.0f) {
    emitMatrix_ = simulationSpace_ == ParticleSimulationSpace::World ? transform()->localToWorldMatrix()
                                                                    : Matrix4x4::identity();
    // World particles that came out during the step start along the emitter's path.
    emitterMove_ = simulationSpace_ == ParticleSimulationSpace::World ? emitter - lastEmitterPosition_
                                                                      : Vector3::zero();
    EmitOver(seconds);
  }
  // Updated even while nothing is emitted, so later world particles are spread over one step's
  // movement only.
  lastEmitterPosition_ = emitter;
  if (particles_.empty() && (state_ == State::Stopping || (state_ == State::Playing && !emitting_)))
    state_ = State::Stopped;
}

void ParticleSystem::EmitOver(float seconds) {
  stepLength_ = seconds;
  float remaining = seconds;
  if (delayLeft_ > 0.0f) {
    const float wait = std::min(delayLeft_, remaining);
    delayLeft_ -= wait;
    remaining -= wait;
  }
  const float cycle = std::max(duration_, kMinDuration);
  // With a 5 s cycle at 4.9 and a step of 0.3, the first pass emits 4.9 to 5 with 0.2 s still to
  // age, and the second emits 0 to 0.2.
  while (remaining > 0.0f && emitting_) {
    const float left = cycle - time_;
    const bool endsCycle = remaining >= left;
    const float span = endsCycle ? left : remaining;
    remaining -= span;
    EmitSpan(time_, endsCycle ? cycle : time_ + span, remaining);
    time_ = endsCycle ? cycle : time_ + span;
    if (!endsCycle) break;
    if (looping_) {
      time_ = 0.0f;
    } else {
      emitting_ = false;
    }
  }
}

void ParticleSystem::EmitSpan(float from, float to, float agedAfter) {
  const float cycle = std::max(duration_, kMinDuration);
  if (rateOverTime_ > 0.0f && to > from) {
    // Each particle comes when the running count crosses a whole number, and is aged by
    // the rest of the step.
    const float owed = rateCarry_;
    // Rate 10 with 0.4 owed over 2.0 to 2.25 makes 2.9: two particles, at 2.06 and 2.16, aged 0.19
    // and 0.09 s, with 0.9 carried on.
    rateCarry_ += rateOverTime_ * (to - from);
    const int n = int(rateCarry_);
    rateCarry_ -= float(n);
    for (int j = 1; j <= n; ++j) {
      const float at = from + (float(j) - owed) / rateOverTime_;
      if (!Spawn(std::max(0.0f, to - at) + agedAfter)) {
        // When the system is full, the missed particles and the fraction are dropped, so no
        // backlog pours out once there is room.
        rateCarry_ = 0.0f;
        break;
      }
    }
  }
  for (const ParticleBurst& b : bursts_) {
    const float interval = std::max(b.interval, kMinBurstInterval);
    // From the repeat just before the span, so a long cycle does not walk all the earlier ones.
    const int first = from > b.time ? int(std::min((from - b.time) / interval, 2e9f)) : 0;
    // Starting one repeat early absorbs rounding, and the test against from skips what came
    // before. With time 1, interval 0.5 and from 3.2 it starts at k = 3 (2.5) and first emits at k
    // = 5 (3.5).
    for (int k = std::max(0, first - 1); b.cycles <= 0 || k < b.cycles; ++k) {
      const float at = b.time + interval * float(k);
      // Spans include their start but not their end, so a repeat on the border of two steps fires
      // once, in the later one.
      if (at >= cycle || at >= to) break;
      if (at < from) continue;
      for (int i = 0; i < b.count; ++i)
        if (!Spawn(to - at + agedAfter)) break;
    }
  }
}

bool ParticleSystem::Spawn(float age) {
  if (int(particles_.size()) >= maxParticles_) return false;
  Particle p;
  // The draws keep one order and come before the lifetime test, so a particle that is already over
  // uses up its numbers too. Adding or reordering a draw changes what a fixed seed produces.
  p.lifetime = startLifetime_.Pick(random_);
  Vector3 position, direction;
  shape_.Sample(random_, position, direction);
  const float speed = startSpeed_.Pick(random_);
  p.size = startSize_.Pick(random_);
  p.rotation = startRotation_.Pick(random_);
  p.startColor = startColor_.Pick(random_);
  if (p.lifetime <= 0.0f || age >= p.lifetime) return true;  // already over
  if (simulationSpace_ == ParticleSimulationSpace::World) {
    position = emitMatrix_.MultiplyPoint3x4(position);
    direction = emitMatrix_.MultiplyVector(direction).normalized();
    // Age 0 starts at the emitter's current place, an age of a full step at its previous one:
    // after 3 units in 0.03 s, an age of 0.01 s starts 1 unit back.
    if (stepLength_ > 0.0f) position -= emitterMove_ * std::clamp(age / stepLength_, 0.0f, 1.0f);
  }
  p.age = age;
  p.velocity = direction * speed + gravity_ * age;
  // Step has already moved the old particles, so a new one gets its motion up to its age here, in
  // closed form.
  p.position = position + direction * (speed * age) + gravity_ * (0.5f * age * age);
  particles_.push_back(p);
  return true;
}

}  // namespace eng
