#pragma once
#include <utility>

#include "engine/object/Ref.h"
#include "engine/scene/Transform.h"
#include "toolkit/fx/EvtInfo.h"

namespace Kel {

// An effect event with the parent it is placed under and the transform it comes from.
struct EvtCrossserArg3 {
  EvtInfo evtInfo;
  eng::Ref<eng::Transform> parent;
  eng::Ref<eng::Transform> self;

  EvtCrossserArg3(EvtInfo evtInfo, eng::Transform* parent, eng::Transform* self)
      : evtInfo(std::move(evtInfo)), parent(parent), self(self) {}
};

}  // namespace Kel
