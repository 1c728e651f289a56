#pragma once
#include "engine/object/TypeRegistry.h"
#include "pkg/gesture/Finger.h"

namespace pkg::gesture {

// Which of the gesture service's fingers a component follows: all of them, or only those
// handed to it with AddFinger (a handler that decides which finger drags). Fingers that
// went down over the UI are left out unless `ignoreStartedOverGui` is off; with a required
// count, none are followed unless exactly that many are left.
struct FingerFilter {
  enum class Filter { AllFingers = 0, ManuallyAddedFingers = 1 };

  Filter filter = Filter::AllFingers;
  bool ignoreStartedOverGui = true;
  int requiredFingerCount = 0;

  // Only used with ManuallyAddedFingers; a finger is kept until it lifts or is removed.
  void AddFinger(const FingerPtr& finger);
  void RemoveFinger(const FingerPtr& finger);
  void RemoveAllFingers() { added_.clear(); }
  const FingerList& addedFingers() const { return added_; }

  // This frame's fingers to follow; drops added fingers that have lifted.
  FingerList UpdateAndGetFingers();

 private:
  FingerList added_;
};

}  // namespace pkg::gesture

template <>
struct eng::StructTraits<pkg::gesture::FingerFilter> {
  static constexpr const char* kTypeName = "FingerFilter";
  static void Describe(TypeBuilder<pkg::gesture::FingerFilter>& b) {
    using F = pkg::gesture::FingerFilter;
    b.Field("filter", &F::filter).Field("ignoreStartedOverGui", &F::ignoreStartedOverGui)
        .Field("requiredFingerCount", &F::requiredFingerCount);
  }
};
