/*
 * Holds callbacks until the job completes, then runs them in registration order.
 */
#include "engine/scene/AsyncOperation.h"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (done_) {
    callback(*this);
    return;
  }
  completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
  if (done_) return;
  progress_ = 1.0f;
  // Set before the callbacks run, so one that registers another has it called at once.
  done_ = true;
  auto callbacks = std::move(completed_);
  for (auto& cb : callbacks) cb(*this);
}

}  // namespace eng
