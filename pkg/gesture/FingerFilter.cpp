/*
 * Chooses the fingers to follow each frame by source, then by UI start, then by count.
 */
#include "pkg/gesture/FingerFilter.h"

#include <algorithm>

#include "pkg/gesture/GestureService.h"

namespace pkg::gesture {

void FingerFilter::AddFinger(const FingerPtr& finger) {
  // Nulls are kept out because the update reads f->set without a check.
  if (finger && std::find(added_.begin(), added_.end(), finger) == added_.end()) added_.push_back(finger);
}

void FingerFilter::RemoveFinger(const FingerPtr& finger) { std::erase(added_, finger); }

FingerList FingerFilter::UpdateAndGetFingers() {
  std::erase_if(added_, [](const FingerPtr& f) { return !f->set; });
  FingerList fingers;
  if (filter == Filter::AllFingers) {
    fingers = GestureService::Current().GetFingers(ignoreStartedOverGui);
  } else {
    for (const FingerPtr& f : added_)
      if (!(ignoreStartedOverGui && f->startedOverGui)) fingers.push_back(f);
  }
  // The count is taken after the UI filter: with 2 required, three fingers of which one began over
  // the UI still pass.
  if (requiredFingerCount > 0 && static_cast<int>(fingers.size()) != requiredFingerCount) fingers.clear();
  return fingers;
}

}  // namespace pkg::gesture
