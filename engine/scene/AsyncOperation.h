#pragma once
#include <functional>
#include <vector>

#include "engine/time/RoutineStep.h"

namespace eng {

// Progress of a background job the engine drives frame by frame. A scene load holds at
// 0.9 until activation is allowed.
class AsyncOperation : public RoutineStep {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  int priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  // Runs at completion, or at once when already complete.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  bool MoveNext() override { return !done_; }

  // For the job that drives it.
  void SetProgress(float progress) { progress_ = progress; }
  void Complete();

 private:
  float progress_ = 0.0f;
  bool done_ = false;
  bool allowSceneActivation_ = true;
  int priority_ = 0;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace eng
