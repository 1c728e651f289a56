#pragma once
#include <utility>
#include <vector>

#include "toolkit/fx/EvtInfo.h"

namespace Kel {

// The effect events of one skill, as one payload.
struct EvtInfosStruct {
  std::vector<EvtInfo> evtInfos;

  explicit EvtInfosStruct(std::vector<EvtInfo> evtInfos) : evtInfos(std::move(evtInfos)) {}
};

}  // namespace Kel
