#pragma once
#include "core/singleton/SingletonMonoBehavior.h"
#include "world/state/EGameSceneState.h"

namespace Kel {

// The game scene's controller as far as the idle world needs it: it begins the plots, the
// buildings and the workers in that order, keeps the scene state and saves the world.
class LevelMgr : public SingletonMonoBehavior<LevelMgr> {
  ENG_TYPE(LevelMgr, eng::Behaviour)

 public:
  bool isShowStatelog = false;  // the workers log their state changes
  float saveTimeSpace = 15;     // seconds between saves
  float m_curTime = 0;
  EGameSceneState m_curSceneState = EGameSceneState::KReadyDiy;

  EGameSceneState CurSceneState() const { return m_curSceneState; }
  // Saves the workers, the buildings and the plots.
  void SaveData();
  // Milliseconds since the Unix epoch, UTC: the clock of the idle world's work.
  double GetCurTime() const;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  static void DescribeFields(eng::TypeBuilder<LevelMgr>& b);
};

}  // namespace Kel
