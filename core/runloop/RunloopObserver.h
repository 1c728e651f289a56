#pragma once

namespace Kel {

// A work item handed to the main thread through the run loop. Subclasses carry their own
// data; Reset clears it when the item is kept for reuse.
class RunloopObserver {
 public:
  virtual ~RunloopObserver() = default;
  virtual void Operate() {}
  virtual void Reset() {}
};

}  // namespace Kel
