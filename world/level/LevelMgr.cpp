/*
 * Moves the game scene between the making room (KReadyDiy), a running method (KDiy or KRavage) and
 * the idle world (KIdo), switching cameras, screens and light to match. Start begins the idle
 * world and enters the room; DiyMethodBegin loads a method's prefab and DiyMethodEnd removes it,
 * returning to the room after KRavage and going on to the idle world otherwise. Both check
 * m_curSceneState before they act, so its value decides which requests count. Update saves on a
 * timer and, in the room, turns touches into events.
 */
#include "world/level/LevelMgr.h"

#include <chrono>
#include <cmath>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/events/GameCtxEvtManager.h"
#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/InterfaceCast.h"
#include "paint/level/CrossConst.h"
#include "pkg/savefile/SaveFiles.h"
#include "pkg/tween/Tweens.h"
#include "pkg/vcam/BlendDefinition.h"
#include "pkg/vcam/CameraBrain.h"
#include "pkg/vcam/VirtualCamera.h"
#include "screens/ido/IdoMediator.h"
#include "screens/level/BaseLevelMediator.h"
#include "screens/loading/LoadingMediator.h"
#include "stepflow/StepFlowchart.h"
#include "steps/ToyStepParameters.h"
#include "ui/page/UIManager.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/level/ICameraPinch.h"
#include "world/level/IDiyPlayerBoard.h"
#include "world/level/IIdleWorld.h"
#include "world/saves/SaveMgr.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(LevelMgr) {
  b.Field("isShowStatelog", &LevelMgr::isShowStatelog)
      .Field("DiyPrefabPos", &LevelMgr::DiyPrefabPos)
      .Field("DiyCamera", &LevelMgr::DiyCamera)
      .Field("IdoLight", &LevelMgr::IdoLight)
      .Field("saveTimeSpace", &LevelMgr::saveTimeSpace)
      .Field("PinchCameraMove", &LevelMgr::PinchCameraMove)
      .Field("diyPlayerBoard", &LevelMgr::diyPlayerBoard)
      .Field("DiyReadyVcamList", &LevelMgr::DiyReadyVcamList);
}

namespace {

// Held in a function-local static, built on first use, so a world can be installed before a
// LevelMgr exists and stays installed after one is destroyed.
std::shared_ptr<IIdleWorld>& InstalledWorld() {
  static std::shared_ptr<IIdleWorld> world;
  return world;
}

std::shared_ptr<UIInfo>& InstalledIdleScreen() {
  static std::shared_ptr<UIInfo> page;
  return page;
}

void PublishSceneChange() { CrossCtxEvtManager::PubEvt(CrossConst::CHANGE_SCENE_PROCESS, std::any()); }

}  // namespace

void LevelMgr::SetIdleWorld(std::shared_ptr<IIdleWorld> world) { InstalledWorld() = std::move(world); }

// Do not keep the reference: SetIdleWorld or ResetHooksForTests may drop the last owner of the
// world behind it.
IIdleWorld& LevelMgr::IdleWorld() {
  static IIdleWorld empty;
  return InstalledWorld() ? *InstalledWorld() : empty;
}

void LevelMgr::SetIdleScreen(std::shared_ptr<UIInfo> page) { InstalledIdleScreen() = std::move(page); }

void LevelMgr::ResetHooksForTests() {
  InstalledWorld().reset();
  InstalledIdleScreen().reset();
}

ICameraPinch* LevelMgr::Pinch() const { return eng::InterfaceCast<ICameraPinch>(PinchCameraMove.get()); }

IDiyPlayerBoard* LevelMgr::Board() const { return eng::InterfaceCast<IDiyPlayerBoard>(diyPlayerBoard.get()); }

void LevelMgr::Init() { m_mainCamera = eng::Ref<eng::Camera>(eng::Camera::main()); }

void LevelMgr::Start() {
  IIdleWorld& world = IdleWorld();
  world.BeginPlots();
  world.BeginBuildings();
  world.BeginWorkers();
  CrossCtxEvtManager::AddEvtListener(CrossConst::LOAD_DIY_METHOD, {this, &LevelMgr::OnLoadDiyMethod});
  GameCtxEvtManager::AddEvtListener(CrossConst::TRY_NEXT, {this, &LevelMgr::OnTryNext});
  listening_ = true;
  // At level 1 the player goes straight into the first method. The room has to be entered first
  // even then, because DiyMethodBegin refuses every state but KReadyDiy.
  if (GameData::Instance().PlayerLevel() == 1) {
    EnterDiyStartScene();
    LoadDiyMethod(std::any(std::string(CrossConst::METHOD_SQUISHY)));
  } else {
    UIManager::Instance().CloseUI(BaseLevelMediator::s_view());
    EnterDiyStartScene();
  }
  LoadingMediator::CloseLoading(nullptr);
}

void LevelMgr::OnLoadDiyMethod(const std::any& data) { LoadDiyMethod(data); }

void LevelMgr::OnTryNext(const std::any& data) { DiyMethodEnd(data); }

void LevelMgr::SetMainCameraActive(bool active) {
  eng::Camera* camera = m_mainCamera.get();
  if (!camera) return;
  camera->gameObject()->SetActive(active);
  if (eng::Transform* parent = camera->transform()->parent()) parent->gameObject()->SetActive(active);
}

void LevelMgr::SetDiyCameraActive(bool active) {
  if (DiyCamera) DiyCamera->gameObject()->SetActive(active);
}

void LevelMgr::OpenLevelScreen() {
  UIManager::Instance().ShowUI(BaseLevelMediator::s_view(), [](eng::GameObject*) { PublishSceneChange(); });
}

// The main camera is off by the time the view is switched, so DiyCamera is passed to SwitchCamera
// explicitly instead of leaving it to look up the main one. With an empty DiyReadyVcamList the
// view stays with the virtual camera already active.
void LevelMgr::EnterDiyStartScene() {
  m_curSceneState = EGameSceneState::KReadyDiy;
  if (IDiyPlayerBoard* board = Board()) board->Refresh();
  SetMainCameraActive(false);
  SetDiyCameraActive(true);
  pkg::vcam::VirtualCamera* ready = DiyReadyVcamList.empty() ? nullptr : DiyReadyVcamList.front().get();
  SwitchCamera(ready, nullptr, 0.1f, DiyCamera.get());
  CloseIdleScreen();
  OpenLevelScreen();
}

void LevelMgr::LoadDiyMethod(const std::any& data) {
  // any_cast matches the exact type, so a sender must wrap a std::string; a bare string literal in
  // the std::any ends in the error below.
  const std::string* name = std::any_cast<std::string>(&data);
  if (!name) {
    Log::Error("LevelMgr.LoadDiyMethod: the method name is not a text");
    return;
  }
  DiyMethodBegin(*name, EGameSceneState::KDiy);
}

void LevelMgr::SetRavagePlayer(eng::Component* player) { m_ravagePlayer = eng::Ref<eng::Component>(player); }

void LevelMgr::EnterRavagePlayer(eng::Component* player) {
  SetRavagePlayer(player);
  DiyMethodBegin(CrossConst::METHOD_RAVAGE, EGameSceneState::KRavage);
}

// Accepts a method only from the ready room, so a second request while one is running is ignored.
// The state changes only after the object exists; on a failed load or instantiation the room stays
// as it was and the handle, if there is one, is released here.
void LevelMgr::DiyMethodBegin(const std::string& diyPrefab, EGameSceneState state) {
  if (m_curSceneState != EGameSceneState::KReadyDiy) return;
  std::shared_ptr<Asset> handle =
      AssetBundleManager::LoadResource<eng::GameObject>(CrossConst::DIY_METHOD_BUNDLE, diyPrefab);
  auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  if (!prefab) {
    if (handle) handle->Release();
    return;  // the load logged what is missing; the room stays ready
  }
  eng::GameObject* method = eng::GameObject::Instantiate(prefab, DiyPrefabPos.get(), false);
  if (!method) {
    handle->Release();
    return;
  }
  // From here on the asset handle is tied to the method object and released with it, so no later
  // path may release it by hand.
  AssetBundleManager::AutoReleaseOnDestroy(method, handle);
  if (StepFlowchart* flowchart = method->GetComponentInChildren<StepFlowchart>(true))
    for (const std::string& problem : ToyStepParameters::Check(*flowchart))
      Log::Error("LevelMgr: the method " + diyPrefab + ": " + problem);
  if (IdoLight) IdoLight->SetActive(false);
  m_curSceneState = state;
  PublishSceneChange();
}

eng::GameObject* LevelMgr::DiyMethodObject() const {
  eng::Transform* holder = DiyPrefabPos.get();
  // The first live child counts as the current method; destroyed children still hanging under the
  // holder are passed over.
  for (int i = 0; holder && i < holder->childCount(); ++i) {
    eng::GameObject* child = holder->GetChild(i)->gameObject();
    if (child && child->alive()) return child;
  }
  return nullptr;
}

// Also serves as the way out of the room: in KReadyDiy with no method present it still goes on to
// the idle world. In KIdo it returns at once, so a repeated end does not reopen the idle screen.
void LevelMgr::DiyMethodEnd(const std::any&) {
  if (m_curSceneState == EGameSceneState::KIdo) return;
  if (eng::GameObject* method = DiyMethodObject()) {
    method->SetActive(false);
    if (StepFlowchart* flowchart = method->GetComponentInChildren<StepFlowchart>(true)) flowchart->End(false);
    // Out from under DiyPrefabPos at once: the next method may come before the frame ends.
    method->transform()->SetParent(nullptr, false);
    eng::Object::Destroy(method);
  }
  // The engine draws no shadows, so there is no shadow distance to restore here.
  if (IdoLight) IdoLight->SetActive(true);
  // KRavage was started from the room, so it goes back there with the board in focus, and neither
  // the level screen nor the idle screen is touched.
  if (m_curSceneState == EGameSceneState::KRavage) {
    SetDiyCameraActive(true);
    if (m_mainCamera) m_mainCamera->gameObject()->SetActive(false);
    m_curSceneState = EGameSceneState::KReadyDiy;
    PublishSceneChange();
    if (IDiyPlayerBoard* board = Board()) board->ForceFocus();
    return;
  }
  m_curSceneState = EGameSceneState::KIdo;
  SetDiyCameraActive(false);
  SetMainCameraActive(true);
  UIManager::Instance().CloseUI(BaseLevelMediator::s_view());
  OpenIdleScreen();
}

const std::shared_ptr<UIInfo>& LevelMgr::IdleScreen() {
  return InstalledIdleScreen() ? InstalledIdleScreen() : IdoMediator::s_view();
}

void LevelMgr::OpenIdleScreen() {
  const std::shared_ptr<UIInfo>& page = IdleScreen();
  // The page may finish opening after this manager is destroyed; the Ref then gives null and the
  // follow-up is skipped.
  eng::Ref<LevelMgr> self(this);
  UIManager::Instance().ShowUI(page, [self](eng::GameObject*) {
    if (LevelMgr* level = self.get()) level->AfterIdleScreenOpened();
  });
}

// Until the first box is opened, pinch and drag stay off and the guide is offered. Afterwards they
// are on and the view centres on a worker, if the idle world returns one.
void LevelMgr::AfterIdleScreenOpened() {
  if (IsOpenGuideBox() <= 0) {
    ShieldCameraTouch(false, nullptr);
    OpenGuideBox();
  } else {
    ShieldCameraTouch(true, IdleWorld().RandomPlayerInMap());
  }
  PublishSceneChange();
}

void LevelMgr::CloseIdleScreen() { UIManager::Instance().CloseUI(IdleScreen()); }

void LevelMgr::ExitRavagePlayer() {
  SetRavagePlayer(nullptr);
  DiyMethodEnd(std::any());
}

void LevelMgr::ExitDiyMethod() { DiyMethodEnd(std::any()); }

// Makes vcam the one the brain shows by giving it the active camera's priority and then moving it
// ahead of its equals: if the active one has priority 20, vcam gets 20 and wins the tie. A null
// vcam puts the active one on top again. onComplete runs from a timer of the same length as the
// blend, even when no brain was found.
void LevelMgr::SwitchCamera(pkg::vcam::VirtualCamera* vcam, std::function<void()> onComplete, float moveTime,
                            eng::Transform* cameraTf) {
  // Drops the timer of an earlier switch, so at most one completion is ever waiting.
  KillVCamTween();
  eng::Transform* holder = cameraTf;
  if (!holder)
    if (eng::Camera* main = eng::Camera::main()) holder = main->transform();
  pkg::vcam::CameraBrain* brain = holder ? holder->gameObject()->GetComponent<pkg::vcam::CameraBrain>() : nullptr;
  pkg::vcam::VirtualCamera* active = brain ? brain->ActiveVirtualCamera() : nullptr;
  if (vcam) {
    vcam->SetPriority(active ? active->Priority() : 11);
    vcam->MoveToTopOfPrioritySubqueue();
  } else if (active) {
    active->MoveToTopOfPrioritySubqueue();
  }
  if (brain) brain->SetDefaultBlend(pkg::vcam::BlendDefinition(pkg::vcam::BlendDefinition::Style::EaseInOut, moveTime));
  m_vcamTween = pkg::tween::Tweens::DelayedCall(
      std::max(moveTime, 0.0f),
      [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      },
      true);
}

void LevelMgr::KillVCamTween() {
  if (m_vcamTween) m_vcamTween->Kill(false);
  m_vcamTween = nullptr;
}

void LevelMgr::SaveData() {
  // Reset for every save, not just the timed one, so the next timed save comes a full
  // saveTimeSpace after the latest save of any kind.
  m_curTime = 0;
  // The three records go out in one write of the save file.
  pkg::savefile::SaveFile::Batch batch(pkg::savefile::SaveFiles::Default());
  IIdleWorld& world = IdleWorld();
  world.SaveWorkers();
  world.SaveBuildings();
  world.SavePlots();
}

double LevelMgr::GetCurTime() const {
  // duration_cast cuts off the fraction of a millisecond, and a double holds such whole numbers
  // exactly up to 2^53.
  const auto since = eng::Time::UtcNow().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

int LevelMgr::IsOpenGuideBox() {
  // -1 means not read yet; the save is consulted once and the answer kept.
  if (m_isOpenGuideBox == -1) m_isOpenGuideBox = SaveMgr::Instance().GetInt(SAVE_OPEN_FIRST_BOX, 0);
  return m_isOpenGuideBox;
}

// Going from 0 to 1 stores the value and turns pinch and drag on. Later calls are refused, so an
// opened box cannot be set back to 0.
void LevelMgr::SetIsOpenGuideBox(int value) {
  if (m_isOpenGuideBox != 0) return;  // not read yet, or the first box is already open
  m_isOpenGuideBox = value;
  SaveMgr::Instance().SetInt(SAVE_OPEN_FIRST_BOX, value);
  ShieldCameraTouch(m_isOpenGuideBox > 0, nullptr);
}

// The guide appears only while the box is unopened and its cell still holds a box that can be
// reached; otherwise the call does nothing.
void LevelMgr::OpenGuideBox() {
  if (IsOpenGuideBox() > 0) return;
  if (IdleWorld().IsGuideBoxCell(m_guideBoxAreaId))
    if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance()) tutorials->ShowTutorial("idoClickBox");
}

// Switches pinch and drag and, when switching on with a worker given, moves the drag camera so
// that the main camera looks at that worker. Without a main camera or a worker only the switch
// happens.
void LevelMgr::ShieldCameraTouch(bool isShow, eng::Component* focusPlayer) {
  ICameraPinch* pinch = Pinch();
  if (!pinch) return;
  pinch->ImprisonCamera(isShow);
  if (!isShow || !focusPlayer || !m_mainCamera) return;
  const eng::Vector3 p = focusPlayer->transform()->position();
  const eng::Vector3 c = m_mainCamera->transform()->position();
  const eng::Vector3 d = pinch->DragCameraPosition();
  // The camera looks down by its pitch: it sees the worker from a ground distance of
  // height / tan(pitch) behind it. Level or upward it sees no ground, so it only lines up.
  float pitch = m_mainCamera->transform()->eulerAngles().x;
  // Folds the angle into -180 to 180, so a slightly upward 350 becomes -10: 350 + 180 = 530, which
  // leaves 170, minus 180. fmod keeps the sign of its input, hence the extra 360 for negative
  // results.
  pitch = std::fmod(pitch + 180.0f, 360.0f);
  if (pitch < 0) pitch += 360.0f;
  pitch -= 180.0f;
  float behind = 0;
  // At a pitch of 45 and a height of 10 above the worker this gives tan(45) * 10 = 10. The lower
  // limit keeps the tangent from running away as the pitch nears level.
  if (pitch >= kMinFocusPitch) behind = std::tan((90.0f - pitch) * eng::Mathf::Deg2Rad) * (c.y - p.y);
  // The main camera's offset from the drag camera is kept: with the worker at x 4, the main camera
  // at 1 and the drag camera at 2, the drag camera goes to 5, the same shift of 3. Its height does
  // not change, and the distance behind is taken along z alone.
  pinch->SetCameraPos(eng::Vector3(p.x - c.x + d.x, d.y, p.z - behind - c.z + d.z));
}

bool LevelMgr::IsVisableInCamera(const eng::Vector3& target) const {
  eng::Camera* camera = m_mainCamera.get();
  if (!camera) return false;
  const eng::Vector3 v = camera->WorldToViewportPoint(target);
  // The depth test is needed as well as the x and y ones, since a point behind the camera can
  // still project into the 0 to 1 range.
  return v.z >= 0 && v.z <= camera->farClipPlane() && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void LevelMgr::Update() {
  m_curTime += eng::Time::deltaTime();
  // Runs ahead of the state check, so timed saving goes on in every scene state while the touch
  // handling below is for the ready room only.
  if (m_curTime >= saveTimeSpace) SaveData();
  if (m_curSceneState != EGameSceneState::KReadyDiy) return;
  if (!GameInputManager::IsTouchBegin() || GameInputManager::IsTouchedUI()) return;
  IDiyPlayerBoard* board = Board();
  // In look mode the board is already in view, so touches raise neither event.
  if (!board || board->IsLook()) return;
  if (board->Raycast(GameInputManager::TouchPostion()))
    CrossCtxEvtManager::PubEvt(CrossConst::FOCUS_PLAYER_BOARD, std::any());
  else
    CrossCtxEvtManager::PubEvt(CrossConst::SHOW_MAKER_TIPS_VIEW, std::any());
}

// Saves on losing focus and on regaining it alike, as the argument is ignored.
void LevelMgr::OnApplicationFocus(bool) { SaveData(); }

void LevelMgr::OnApplicationQuit() { SaveData(); }

void LevelMgr::OnDestroy() {
  // Start sets listening_, so an object destroyed before its Start has no listeners to remove and
  // skips the closing save call. Each removal must name the same object and method as the matching
  // registration.
  if (listening_) {
    CrossCtxEvtManager::RemoveEvtListener(CrossConst::LOAD_DIY_METHOD, {this, &LevelMgr::OnLoadDiyMethod});
    GameCtxEvtManager::RemoveEvtListener(CrossConst::TRY_NEXT, {this, &LevelMgr::OnTryNext});
    listening_ = false;
    SaveMgr::Instance().SaveOnEditorQuit();
  }
  // Stops a pending camera switch, whose completion could otherwise run after this object is gone.
  KillVCamTween();
  SingletonMonoBehavior<LevelMgr>::OnDestroy();
}

}  // namespace Kel
