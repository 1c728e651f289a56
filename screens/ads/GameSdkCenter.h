#pragma once
#include "core/singleton/SingletonMonoBehaviorNoDestroy.h"
#include "engine/object/Ref.h"
#include "screens/ads/AdManager.h"
#include "screens/analytics/AnalysisManager.h"

namespace Kel {

// Holds the analytics and ad managers of the scene for the whole run (it survives scene
// loads) and sets them up when it wakes: analytics first, then ads.
class GameSdkCenter : public SingletonMonoBehaviorNoDestroy<GameSdkCenter> {
  ENG_TYPE(GameSdkCenter, eng::Behaviour)

 public:
  eng::Ref<AnalysisManager> analysisMgr;
  eng::Ref<AdManager> adMgr;

  static bool Alive() { return Instance() != nullptr; }
  // The ad manager and its ad service are there.
  bool HaveAdStatus() const { return adMgr && adMgr->adSdk; }

 protected:
  void Init() override;
};

}  // namespace Kel
