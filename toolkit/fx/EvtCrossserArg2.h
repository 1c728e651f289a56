#pragma once
#include <utility>

#include "engine/object/Ref.h"
#include "engine/scene/Transform.h"
#include "toolkit/fx/EvtInfo.h"

namespace Kel {

// An effect event with the transform it applies to.
struct EvtCrossserArg2 {
  EvtInfo evtInfo;
  eng::Ref<eng::Transform> trans;

  EvtCrossserArg2(EvtInfo evtInfo, eng::Transform* trans) : evtInfo(std::move(evtInfo)), trans(trans) {}
};

}  // namespace Kel
