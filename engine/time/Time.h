/*
 * Static accessors give callers float values, while the engine's own record keeps doubles so that
 * long sums lose less precision. The setters write to that same record, so a change shows in the
 * next read.
 */
#pragma once
#include <chrono>
#include <cstdint>

namespace eng {

// Frame time of the current engine. During FixedUpdate, deltaTime is the fixed step.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static float unscaledTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float fixedTime();
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  static int64_t frameCount();
  static float timeSinceLevelLoad();
  static float realtimeSinceStartup();
  static bool inFixedTimeStep();
  static std::chrono::system_clock::time_point UtcNow();
};

struct TimeState {
  double deltaTime = 0;
  double unscaledDeltaTime = 0;
  double smoothDeltaTime = 0;
  double timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  // 0.02 seconds is 50 fixed steps per second of game time.
  double fixedDeltaTime = 0.02;
  double fixedTime = 0;
  double maximumDeltaTime = 1.0 / 3.0;
  int64_t frameCount = 0;
  double levelLoadTime = 0;
  // The clock reading that realtimeSinceStartup subtracts.
  double startupSeconds = 0;
  // While true, deltaTime() and time() both return their fixed counterparts.
  bool inFixedTimeStep = false;
};

}  // namespace eng
