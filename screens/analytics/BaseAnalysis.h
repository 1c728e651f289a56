#pragma once
#include <string>

#include "core/data/AnalysisMgr.h"
#include "core/data/EnumSameClassType.h"
#include "engine/scene/Behaviour.h"

namespace Kel {

// One analytics service the game reports to; the analysis manager forwards every report to
// each adapter of its list. All reports do nothing here.
class BaseAnalysis : public eng::Behaviour {
  ENG_TYPE(BaseAnalysis, eng::Behaviour)

 public:
  using Args = AnalysisMgr::Args;

  bool toggle = true;

  virtual void Init() {}
  virtual void Track(const std::string& /*evt*/) {}
  virtual void TrackWithArgs(const std::string& /*evt*/, const Args& /*args*/) {}
  virtual void LevelStart(int /*level*/, const Args& /*args*/) {}
  virtual void LevelComplete(int /*level*/, const Args& /*args*/) {}
  virtual void LevelFailed(int /*level*/, const Args& /*args*/) {}
  virtual void RewardVideoEnd(const Args& /*args*/) {}
  virtual void TkUser(const std::string& /*method*/, const Args& /*args*/) {}
  virtual void RecordToLumeret(const std::string& /*className*/, EnumSameClassType /*sameCalssType*/,
                               const Args& /*args*/) {}
  virtual void CustomEvent(const std::string& /*name*/, const Args& /*args*/) {}
};

}  // namespace Kel
