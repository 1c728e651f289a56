#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "pkg/tween/Tween.h"
#include "world/state/EGameSceneState.h"

namespace eng {
class Camera;
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace pkg::vcam {
class VirtualCamera;
}

namespace Kel {

class ICameraPinch;
class IDiyPlayerBoard;
class IIdleWorld;
class UIInfo;

// Runs the game scene, which holds both the making room and the idle world: keeps the
// scene state, loads one making method at a time (a template of the bundle "DiyMethod"
// with a step flowchart) and ends it, switches cameras, the idle light and the screens
// between the states, saves the idle world every saveTimeSpace seconds and when the
// application's focus changes or it quits, and drives the first-box guide and the idle
// camera's touch handling.
class LevelMgr : public SingletonMonoBehavior<LevelMgr> {
  ENG_TYPE(LevelMgr, eng::Behaviour)

 public:
  static constexpr const char* SAVE_OPEN_FIRST_BOX = "SaveOpenFirstBox";
  static constexpr float kDefaultSaveTimeSpace = 15;
  // Below this pitch (degrees) the idle camera sees no ground ahead to centre a worker on.
  static constexpr float kMinFocusPitch = 1;

  bool isShowStatelog = false;
  eng::Ref<eng::Transform> DiyPrefabPos;
  eng::Ref<eng::Transform> DiyCamera;
  eng::Ref<eng::GameObject> IdoLight;
  float saveTimeSpace = kDefaultSaveTimeSpace;
  eng::Ref<eng::Component> PinchCameraMove;  // an ICameraPinch
  eng::Ref<eng::Component> diyPlayerBoard;   // an IDiyPlayerBoard
  std::vector<eng::Ref<pkg::vcam::VirtualCamera>> DiyReadyVcamList;  // [0]: the ready view
  float m_curTime = 0;
  eng::Ref<eng::Camera> m_mainCamera;
  EGameSceneState m_curSceneState = EGameSceneState::KReadyDiy;
  int m_isOpenGuideBox = -1;
  pkg::tween::TweenPtr m_vcamTween;

  // The idle world's managers, installed by them; null: an empty world.
  static void SetIdleWorld(std::shared_ptr<IIdleWorld> world);
  static IIdleWorld& IdleWorld();
  // The idle-world screen's page: the game's own unless another is installed in its place
  // (null: the game's again).
  static void SetIdleScreen(std::shared_ptr<UIInfo> page);
  static const std::shared_ptr<UIInfo>& IdleScreen();
  static void ResetHooksForTests();

  EGameSceneState CurSceneState() const { return m_curSceneState; }
  ICameraPinch* Pinch() const;
  IDiyPlayerBoard* Board() const;

  void EnterDiyStartScene();
  // The payload is the method's name (text).
  void LoadDiyMethod(const std::any& data);
  void EnterRavagePlayer(eng::Component* player);
  void DiyMethodBegin(const std::string& diyPrefab, EGameSceneState state);
  void DiyMethodEnd(const std::any& data);
  void ExitRavagePlayer();
  void ExitDiyMethod();
  // Makes vcam live on the camera holder's brain (cameraTf, else the main camera) with an
  // ease-in-out blend of moveTime seconds; onComplete runs moveTime seconds of real time
  // later unless another switch comes first.
  void SwitchCamera(pkg::vcam::VirtualCamera* vcam, std::function<void()> onComplete, float moveTime,
                    eng::Transform* cameraTf);
  void KillVCamTween();
  void SaveData();
  // UTC milliseconds since the Unix epoch.
  double GetCurTime() const;

  int IsOpenGuideBox();
  void SetIsOpenGuideBox(int value);
  void OpenGuideBox();
  const eng::Vector2Int& GuideBoxAreaId() const { return m_guideBoxAreaId; }
  void SetGuideBoxAreaId(const eng::Vector2Int& cell) { m_guideBoxAreaId = cell; }
  eng::Component* RavagePlayer() const { return m_ravagePlayer.get(); }
  void SetRavagePlayer(eng::Component* player);
  void ShieldCameraTouch(bool isShow, eng::Component* focusPlayer);
  bool IsVisableInCamera(const eng::Vector3& target) const;

  // The method object placed under DiyPrefabPos, or null.
  eng::GameObject* DiyMethodObject() const;

  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 protected:
  void Init() override;

 private:
  void OnLoadDiyMethod(const std::any& data);
  void OnTryNext(const std::any& data);
  void SetMainCameraActive(bool active);
  void SetDiyCameraActive(bool active);
  void OpenLevelScreen();
  void OpenIdleScreen();
  void AfterIdleScreenOpened();
  void CloseIdleScreen();

  eng::Vector2Int m_guideBoxAreaId{-1, -1};
  eng::Ref<eng::Component> m_ravagePlayer;
  bool listening_ = false;
};

}  // namespace Kel
