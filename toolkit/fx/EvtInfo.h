/*
 * Carries one effect event as a plain value: its kind, place, timing and shake strength. A default
 * one is an unfollowed kTrans with no key, zero times and no shake.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/math/Vector3.h"
#include "toolkit/fx/EnumEvtType.h"
#include "toolkit/fx/EnumFXPosType.h"
#include "toolkit/fx/EnumShakeLevel.h"

namespace Kel {

// One effect event of a skill: what happens, where, and when.
struct EvtInfo {
  EnumEvtType evtType = EnumEvtType::kTrans;
  EnumFXPosType posType = EnumFXPosType::kUnFollow;
  eng::Vector3 pos;
  eng::Vector3 rotate;
  eng::Vector3 scale;
  std::string fxIndex;  // the effect's key
  float time = 0;       // seconds
  float transTime = 0;  // seconds
  int32_t skillId = 0;
  EnumShakeLevel shakeLv = EnumShakeLevel::kLevelNone;

  EvtInfo() = default;
  // Position, rotation and scale share a type, as do the two times, so swapped arguments compile
  // unnoticed; the order here also differs from that of the fields.
  EvtInfo(int32_t skillId, EnumEvtType type, const eng::Vector3& pos, const eng::Vector3& rot,
          const eng::Vector3& scale, std::string fxIndex, float time, float transTime, EnumFXPosType posType,
          EnumShakeLevel shakeLv)
      : evtType(type),
        posType(posType),
        pos(pos),
        rotate(rot),
        scale(scale),
        fxIndex(std::move(fxIndex)),
        time(time),
        transTime(transTime),
        skillId(skillId),
        shakeLv(shakeLv) {}
};

}  // namespace Kel
