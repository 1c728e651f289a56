#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/math/Matrix4x4.h"
#include "engine/object/EnumValues.h"
#include "engine/particles/ColorRange.h"
#include "engine/particles/FloatRange.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/particles/ParticleShape.h"
#include "engine/random/Random.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// Local: particles keep to the emitter and move with it. World: once emitted they stay
// where the world put them.
enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

// An emitter of particles, simulated after LateUpdate in scaled time and drawn by the
// ParticleSystemRenderer on the same object (added when missing).
//
// A system plays in cycles of `duration` seconds: particles come at `rateOverTime` per
// second and in bursts at times of the cycle; a looping system starts the next cycle, one
// that does not loop stops emitting and stops once its last particle has died. Stopping
// ends emission at once while the particles live out their lifetime (or clears them).
// Each particle takes its start values (lifetime, speed, size, rotation, colour) from a
// value or a random one between two, its start place and direction from the shape, falls
// with gravity × `gravityModifier`, and is tinted by `colorOverLifetime`. Turning the
// object off stops and clears the system; turning it on plays it again when
// `playOnAwake`.
class ParticleSystem : public Behaviour {
  ENG_TYPE(ParticleSystem, Behaviour)

 public:
  static void DescribeFields(TypeBuilder<ParticleSystem>& b);
  ParticleSystem();
  ~ParticleSystem() override;

  // With children, the systems below this object (inactive ones included) too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emits count particles now, playing or not.
  void Emit(int count);

  // Playing: started and not stopped (a finished cycle without looping still plays until
  // its particles are gone). Emitting: playing and inside a cycle. Stopped: nothing left.
  bool isPlaying() const { return state_ == State::Playing; }
  bool isEmitting() const { return state_ == State::Playing && emitting_; }
  bool isStopped() const { return state_ == State::Stopped; }
  int particleCount() const { return int(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // What one frame does: ages, moves and removes particles, then emits for `seconds`.
  void Advance(float seconds);

  const std::vector<Particle>& particles() const { return particles_; }
  Vector3 WorldPosition(const Particle& p) const;
  // Start colour × the colour over lifetime at the particle's age.
  Color CurrentColor(const Particle& p) const;

  float duration() const { return duration_; }
  void SetDuration(float seconds);
  bool looping() const { return looping_; }
  void SetLooping(bool v) { looping_ = v; }
  bool prewarm() const { return prewarm_; }
  void SetPrewarm(bool v) { prewarm_ = v; }
  float startDelay() const { return startDelay_; }
  void SetStartDelay(float seconds) { startDelay_ = seconds; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
  int maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }

  const FloatRange& startLifetime() const { return startLifetime_; }
  void SetStartLifetime(const FloatRange& r) { startLifetime_ = r; }
  const FloatRange& startSpeed() const { return startSpeed_; }
  void SetStartSpeed(const FloatRange& r) { startSpeed_ = r; }
  const FloatRange& startSize() const { return startSize_; }
  void SetStartSize(const FloatRange& r) { startSize_ = r; }
  // Degrees.
  const FloatRange& startRotation() const { return startRotation_; }
  void SetStartRotation(const FloatRange& r) { startRotation_ = r; }
  const ColorRange& startColor() const { return startColor_; }
  void SetStartColor(const Color& c) { startColor_ = ColorRange::Constant(c); }
  // A random colour between the two for each particle.
  void SetStartColor(const Color& min, const Color& max) { startColor_ = {min, max}; }
  void SetStartColor(const ColorRange& r) { startColor_ = r; }
  float gravityModifier() const { return gravityModifier_; }
  void SetGravityModifier(float m) { gravityModifier_ = m; }
  ParticleSimulationSpace simulationSpace() const { return simulationSpace_; }
  void SetSimulationSpace(ParticleSimulationSpace s);

  float rateOverTime() const { return rateOverTime_; }
  void SetRateOverTime(float perSecond) { rateOverTime_ = perSecond < 0 ? 0 : perSecond; }
  const std::vector<ParticleBurst>& bursts() const { return bursts_; }
  void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
  const ParticleShape& shape() const { return shape_; }
  void SetShape(const ParticleShape& s) { shape_ = s; }
  const Gradient& colorOverLifetime() const { return colorOverLifetime_; }
  void SetColorOverLifetime(Gradient g) { colorOverLifetime_ = std::move(g); }
  // 0 draws a seed from the engine's random numbers; any other value repeats the same
  // particles on every play.
  uint32_t randomSeed() const { return randomSeed_; }
  void SetRandomSeed(uint32_t seed) { randomSeed_ = seed; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  enum class State { Stopped, Playing, Stopping };
  void PlayOne();
  void StopOne(ParticleStopBehavior behavior);
  void Restart();
  void Step(float seconds);
  void EmitOver(float seconds);
  void EmitSpan(float from, float to, float agedAfter);
  // False when the system is full.
  bool Spawn(float age);
  Vector3 Gravity() const;
  std::vector<ParticleSystem*> Systems(bool withChildren);

  // Settings.
  float duration_ = 5.0f;
  bool looping_ = true;
  bool prewarm_ = false;
  float startDelay_ = 0.0f;
  bool playOnAwake_ = true;
  int maxParticles_ = 1000;
  FloatRange startLifetime_ = FloatRange::Constant(5.0f);
  FloatRange startSpeed_ = FloatRange::Constant(5.0f);
  FloatRange startSize_ = FloatRange::Constant(1.0f);
  FloatRange startRotation_ = FloatRange::Constant(0.0f);
  ColorRange startColor_;
  float gravityModifier_ = 0.0f;
  ParticleSimulationSpace simulationSpace_ = ParticleSimulationSpace::Local;
  float rateOverTime_ = 10.0f;
  std::vector<ParticleBurst> bursts_;
  ParticleShape shape_;
  Gradient colorOverLifetime_;
  uint32_t randomSeed_ = 0;

  // Playback.
  State state_ = State::Stopped;
  bool emitting_ = false;
  bool restartPending_ = false;  // seed, delay and prewarm wait for the first step
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  float rateCarry_ = 0.0f;  // the fraction of a particle owed by the rate
  Random random_{1u};
  std::vector<Particle> particles_;
  // What Spawn works with, set per step: the shape's frame (the world's when simulating in
  // world space), gravity in simulation space, and how far the emitter moved.
  Matrix4x4 emitMatrix_;
  Vector3 gravity_;
  Vector3 emitterMove_;
  Vector3 lastEmitterPosition_;
  float stepLength_ = 0.0f;
};

}  // namespace eng

ENG_ENUM_VALUES(eng::ParticleSimulationSpace, eng::ParticleSimulationSpace::Local,
                eng::ParticleSimulationSpace::World)
