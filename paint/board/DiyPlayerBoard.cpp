/*
 * Shows the made toys as figures on a grid that scrolls sideways, and turns taps on them into
 * events. Look switches the camera, and OnFocus then opens the board to input until Back. The
 * scroll position is the local x of _content, at rest between 0 and the view width minus the total
 * width; drags, the settling in UpdateScroll and the tween of MoveBoard all move it. UpdatePoints
 * then makes, shows or hides slots to match, and UpdateArrows reports the columns out of view.
 * Awake must run first, as it sets up _content.
 */
#include "paint/board/DiyPlayerBoard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/events/CrossCtxEvtManager.h"
#include "core/helpers/CoordinateHelper.h"
#include "core/input/GameInputManager.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTexture.h"  // Camera.h needs it complete
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "paint/level/CrossConst.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tween.h"
#include "pkg/vcam/VirtualCamera.h"
#include "ui/tutorial/ETutorialHideType.h"
#include "ui/tutorial/GameTutorialItem.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerMgr.h"

namespace Kel {

ENG_REGISTER(DiyPlayerBoard) { DiyPlayerBoard::DescribeFields(b); }

void DiyPlayerBoard::DescribeFields(eng::TypeBuilder<DiyPlayerBoard>& b) {
  b.Field("lookVCam", &DiyPlayerBoard::lookVCam)
      .Field("rowCount", &DiyPlayerBoard::rowCount)
      .Field("eachCount", &DiyPlayerBoard::eachCount)
      .Field("rowSpace", &DiyPlayerBoard::rowSpace)
      .Field("colSpace", &DiyPlayerBoard::colSpace)
      .Field("reboundLerp", &DiyPlayerBoard::reboundLerp)
      .Field("playerAngles", &DiyPlayerBoard::playerAngles)
      .Field("playerScale", &DiyPlayerBoard::playerScale)
      .Field("arrowPoint", &DiyPlayerBoard::arrowPoint);
}

namespace {

// Lerping alone only nears its goal; within this distance UpdateScroll sets the goal exactly and
// can stop.
constexpr float kSnapEpsilon = 0.001f;
constexpr float kArrowSeconds = 0.25f;

// Halves to even, as the board snaps to columns.
float RoundHalfEven(float v) { return std::nearbyint(v); }

bool InReadyRoom() {
  const LevelMgr* level = LevelMgr::Instance();
  return level && level->CurSceneState() == EGameSceneState::KReadyDiy;
}

}  // namespace

void DiyPlayerBoard::Awake() {
  _box = eng::Ref<eng::BoxCollider>(GetComponent<eng::BoxCollider>());
  eng::Transform* found = transform()->Find("content");
  eng::GameObject* holder = found ? found->gameObject() : eng::GameObject::Create("content");
  holder->transform()->SetParent(transform(), false);
  holder->transform()->SetLocalPosition(eng::Vector3::zero());
  holder->transform()->SetLocalRotation(eng::Quaternion::identity());
  holder->transform()->SetLocalScale(eng::Vector3::one());
  _content = eng::Ref<eng::Transform>(holder->transform());
  // Worked out once here, so later changes to the spacing or counts leave it as it was. 4 columns
  // of 2 units give a view 8 wide.
  _viewSize = eng::Vector3(colSpace * static_cast<float>(eachCount), rowSpace * static_cast<float>(rowCount), 0);
}

eng::Transform* DiyPlayerBoard::content() const { return _content.get(); }

int DiyPlayerBoard::GetColCount() const {
  if (rowCount <= 0) return 0;
  const int toys = static_cast<int>(_playerDatas.size());
  // Rounds up and counts at least one full page: with 2 rows of 4, 9 toys give (2 + 9 - 1) / 2 = 5
  // columns, and 3 toys still give 4.
  return (rowCount + std::max(rowCount * eachCount, toys) - 1) / rowCount;
}

// On a page of 2 rows of 4, column 1 of row 1 shows toy 1 + 1 * 4 = 5. The result may lie past the
// last toy, which CreatePlayer checks.
int DiyPlayerBoard::ToyIndex(int col, int row) const {
  // The first page fills row by row, later columns column by column.
  return col < eachCount ? col + row * eachCount : SlotNumber(col, row);
}

// The half puts a slot at its column's centre: with a spacing of 2, column 3 sits at x = 7.
eng::Vector3 DiyPlayerBoard::SlotPosition(int col, int row) const {
  return eng::Vector3((static_cast<float>(col) + 0.5f) * colSpace, rowSpace * static_cast<float>(row), 0);
}

void DiyPlayerBoard::SetContentX(float x) {
  eng::Vector3 p = _content->localPosition();
  p.x = x;
  _content->SetLocalPosition(p);
}

void DiyPlayerBoard::KillContentTween() {
  if (_content) pkg::tween::DOKill(_content.get());
}

void DiyPlayerBoard::Refresh() {
  PlayerMgr* players = PlayerMgr::Instance();
  _playerDatas = players ? players->GetAllPlayerDatas() : std::vector<std::shared_ptr<PlayerData>>();
  KillContentTween();
  _content->SetLocalPosition(eng::Vector3::zero());
  _isScrolling = false;
  UpdatePoints();
}

eng::Camera* DiyPlayerBoard::DiyCamera() const {
  const LevelMgr* level = LevelMgr::Instance();
  eng::Transform* holder = level ? level->DiyCamera.get() : nullptr;
  // An inactive camera counts as none: the raycasts then give up, while OnFocus and the tutorial
  // fall back to the main camera.
  if (!holder || !holder->gameObject()->activeInHierarchy()) return nullptr;
  return holder->gameObject()->GetComponent<eng::Camera>();
}

void DiyPlayerBoard::Look(float blend) {
  m_isLook = true;
  if (_box) _box->SetEnabled(false);
  eng::Ref<DiyPlayerBoard> self(this);
  // Holds a Ref and not a bare pointer, as the switch may finish after the board is gone.
  auto focus = [self] {
    if (DiyPlayerBoard* board = self.get()) board->OnFocus();
  };
  if (LevelMgr* level = LevelMgr::Instance()) level->SwitchCamera(lookVCam.get(), focus, blend, level->DiyCamera.get());
  else focus();
}

bool DiyPlayerBoard::Raycast(const eng::Vector3& screenPos) {
  eng::Camera* camera = DiyCamera();
  if (!camera) return false;
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(screenPos), _hit, kRayLength,
                             eng::LayerMask::GetMask({LAYER_NAME})))
    return false;
  if (m_isLook) return true;
  Look(kLookBlend);
  return true;
}

void DiyPlayerBoard::ForceFocus() {
  Look(0);
  CrossCtxEvtManager::PubEvt(CrossConst::FOCUS_PLAYER_BOARD, std::any());
}

void DiyPlayerBoard::OnFocus() {
  // Back may have been called before the camera switch finished.
  if (!m_isLook) return;
  m_isFocus = true;
  // The room's camera is the main one while the board is looked at.
  eng::Camera* camera = DiyCamera();
  if (!camera) camera = eng::Camera::main();
  if (camera) {
    // Taken at the board's depth, so that the content keeps up with the finger. At 0.01 units per
    // pixel, 50 pixels move it by 0.5.
    const float depth = camera->WorldToScreenPoint(transform()->position()).z;
    _xUnitPerPixel = CoordinateHelper::UnitsWidthPerPixel(camera, depth);
  }
  ShowClickTutorial();
  UpdateArrows();
}

void DiyPlayerBoard::ShowClickTutorial() {
  GameTutorialMgr* tutorials = GameTutorialMgr::Instance();
  if (!tutorials || tutorials->IsFinished(CLICK_GUIDE)) return;
  std::shared_ptr<GameTutorialItem> guide = tutorials->GetTutorial(CLICK_GUIDE);
  if (!guide) return;
  eng::GameObject* hint = guide->gameObject.get();
  eng::Transform* parent = hint ? hint->transform()->parent() : nullptr;
  eng::RectTransform* parentRect = parent ? eng::RectTransform::Of(parent) : nullptr;
  eng::Camera* camera = DiyCamera();
  if (!camera) camera = eng::Camera::main();
  if (parentRect && camera) {
    const eng::Vector3 over = transform()->TransformPoint(eng::Vector3(colSpace * 0.5f, 0.5f, 0));
    const eng::Vector3 screen = camera->WorldToScreenPoint(over);
    eng::Vector2 local;
    // The UI root is an overlay: the screen point converts without a UI camera.
    if (eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, eng::Vector2(screen.x, screen.y), local))
      if (eng::RectTransform* rect = eng::RectTransform::Of(hint)) rect->SetAnchoredPosition(local);
  }
  tutorials->ShowTutorial(CLICK_GUIDE, ETutorialHideType::MouseDown, false, 0);
}

void DiyPlayerBoard::Back(pkg::vcam::VirtualCamera* vcam, std::function<void()> callback) {
  // The callback is dropped too when the board is not being looked at.
  if (!m_isLook) return;
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance()) tutorials->HideTutorial(CLICK_GUIDE, false, -1, false);
  m_isLook = m_isFocus = false;
  if (_box) _box->SetEnabled(true);
  UpdateArrows();
  LevelMgr* level = LevelMgr::Instance();
  if (vcam && level) {
    level->SwitchCamera(vcam, std::move(callback), kLookBlend, level->DiyCamera.get());
  } else if (callback) {
    callback();
  }
}

void DiyPlayerBoard::MoveBoard(int delta) {
  // Keeps UpdateScroll from pulling against the tween.
  _isScrolling = false;
  const float x = _content->localPosition().x;
  // A positive delta goes to later columns. With columns 2 wide, a view of 8 and 6 columns, x = -2
  // and delta 1 give 2 * (-1 - 1) = -4, the lower limit; delta 2 gives -6, raised to -4.
  float target = colSpace * (RoundHalfEven(colSpace != 0 ? x / colSpace : 0) - static_cast<float>(delta));
  target = std::max(_viewSize.x - colSpace * static_cast<float>(GetColCount()), target);
  // Applied last, so content no wider than the view rests at 0.
  target = std::min(target, 0.0f);
  KillContentTween();
  eng::Ref<DiyPlayerBoard> self(this);
  pkg::tween::DOLocalMoveX(_content.get(), target, kArrowSeconds)->OnUpdate([self] {
    if (DiyPlayerBoard* board = self.get()) {
      board->UpdatePoints();
      board->UpdateArrows();
    }
  });
}

eng::Vector3 DiyPlayerBoard::GetArrowPosition() const {
  return arrowPoint ? arrowPoint->position() : transform()->position();
}

void DiyPlayerBoard::Update() {
  if (!InReadyRoom()) return;
  const eng::Vector3 pointer = GameInputManager::TouchPostion();
  if (m_isLook && m_isFocus) {
    if (GameInputManager::IsTouchBegin() && !GameInputManager::IsTouchedUI()) {
      KillContentTween();
      _isScrolling = false;
      _isTapDown = true;
      _isTapMoved = false;
      _preTapPos = pointer;
      UpdatePoints();
    } else if (_isTapDown) {
      if (GameInputManager::IsTouchEnd()) {
        if (!_isTapMoved) RaycastPlayer();
        _isTapDown = _isTapMoved = false;
      } else if (GameInputManager::IsTouchMoveing() && !(pointer == m_lastPointer)) {
        // Until the slop is passed _preTapPos is the press point, so slow small moves add up;
        // after that it is the previous position, and each step moves the content by its own
        // distance.
        const float dx = pointer.x - _preTapPos.x;
        const float dy = pointer.y - _preTapPos.y;
        if (!_isTapMoved && std::hypot(dx, dy) > kTapSlop) _isTapMoved = true;
        if (_isTapMoved) {
          SetContentX(_content->localPosition().x + dx * _xUnitPerPixel);
          _isScrolling = true;
          _preTapPos = pointer;
        }
      }
    }
  }
  m_lastPointer = pointer;
  // Runs without focus as well, so a released scroll can settle after Back.
  UpdateScroll();
}

void DiyPlayerBoard::RaycastPlayer() {
  eng::Camera* camera = DiyCamera();
  if (!camera) return;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(_preTapPos), hit, kRayLength, eng::LayerMask::GetMask({"Player"})))
    return;
  Player* player = hit.collider ? hit.collider->gameObject()->GetComponentInParent<Player>() : nullptr;
  if (!player) return;
  for (const BoardPoint& slot : _boardPoints)
    if (slot.player.get() == player) {
      // Sent as an eng::Component pointer: std::any_cast needs that exact type, and asking for a
      // Player pointer would fail.
      CrossCtxEvtManager::PubEvt(CrossConst::BOARD_PLAYER_CLICKED, std::any(static_cast<eng::Component*>(player)));
      return;
    }
}

void DiyPlayerBoard::UpdateScroll() {
  if (!_isScrolling) return;
  float x = _content->localPosition().x;
  const float width = std::max(colSpace * static_cast<float>(GetColCount()), 0.0f);
  // While held the content stays with the finger; once released it heads for the nearest column,
  // so at spacing 2 an x of -2.7 goes to 2 * round(-1.35) = -2.
  if (!_isTapDown && colSpace != 0) x = colSpace * RoundHalfEven(x / colSpace);
  // Past either end the goal is the end itself, so even a held drag is pulled back.
  const float target = std::min(std::max(x, _viewSize.x - width), 0.0f);
  const eng::Vector3 now = _content->localPosition();
  const eng::Vector3 goal(target, now.y, now.z);
  if (eng::Vector3::Distance(now, goal) <= kSnapEpsilon) {
    _content->SetLocalPosition(goal);
    if (!_isTapDown) _isScrolling = false;
  } else {
    // The share of the remaining way covered this frame: a reboundLerp of 10 at 0.02 seconds gives
    // 0.2. The clamp stops a long frame from overshooting.
    const float t = std::clamp(reboundLerp * eng::Time::deltaTime(), 0.0f, 1.0f);
    _content->SetLocalPosition(eng::Vector3::Lerp(now, goal, t));
  }
  UpdatePoints();
  UpdateArrows();
}

void DiyPlayerBoard::UpdateArrows() {
  int value = 0;
  if (m_isLook && m_isFocus && InReadyRoom()) {
    const float x = _content->localPosition().x;
    const float width = std::max(colSpace * static_cast<float>(GetColCount()), 0.0f);
    // 1 stands for columns hidden before the view, 2 for columns after it, each once past half a
    // column. With spacing 2, width 12 and view 8, x = 0 gives 2, x = -2 gives 3 and x = -4 gives
    // 1.
    if (x < -colSpace / 2) value += 1;
    if (width + x - _viewSize.x > colSpace / 2) value += 2;
  }
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_BOARD_ARROWS, std::any(value));
}

void DiyPlayerBoard::UpdatePoints() {
  const int columns = GetColCount();
  if (columns <= 0) return;
  const float scroll = _content->localPosition().x;
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < rowCount; ++j) {
      const int k = SlotNumber(i, j);
      auto it = std::find_if(_boardPoints.begin(), _boardPoints.end(), [&](const BoardPoint& p) { return p.pointIdx == k; });
      if (it == _boardPoints.end()) {
        eng::GameObject* go = eng::GameObject::Create("point_" + std::to_string(k));
        go->transform()->SetParent(_content.get(), false);
        go->transform()->SetLocalRotation(eng::Quaternion::identity());
        go->transform()->SetLocalScale(eng::Vector3::one());
        go->transform()->SetLocalPosition(SlotPosition(i, j));
        _boardPoints.push_back({k, ToyIndex(i, j), eng::Ref<eng::Transform>(go->transform()), eng::Ref<Player>()});
        // push_back may have moved the slots, so the iterator is taken anew.
        it = std::prev(_boardPoints.end());
      }
      BoardPoint& slot = *it;
      eng::Transform* point = slot.point.get();
      if (!point) continue;
      const float x = point->localPosition().x + scroll;
      // While scrolling, half a column of margin lets in slots partly in view: at spacing 2 and
      // view 8, a slot centred at 9 counts since 9 - 1 <= 8, but at rest it is hidden.
      const float half = _isScrolling ? colSpace / 2 : 0;
      const bool visible = x + half >= 0 && x - half <= _viewSize.x;
      eng::GameObject* go = point->gameObject();
      if (!visible) {
        go->SetActive(false);
        continue;
      }
      // Figures are made on first sight. A slot with no toy stays empty and is tried again on each
      // pass in view, so a later Refresh can fill it.
      if (!slot.player) {
        slot.player = eng::Ref<Player>(CreatePlayer(slot.playerIdx, point));
      } else if (!go->activeSelf()) {
        go->SetActive(true);
        slot.player->OnIdle();
      }
      go->SetActive(true);
    }
}

Player* DiyPlayerBoard::CreatePlayer(int index, eng::Transform* point) {
  // A page can have more slots than toys; the spare ones get no figure.
  if (index < 0 || index >= static_cast<int>(_playerDatas.size()) || !point) return nullptr;
  PlayerMgr* players = PlayerMgr::Instance();
  Player* player = players ? players->PlayerObject(_playerDatas[size_t(index)]) : nullptr;
  if (!player) return nullptr;
  if (PlayerAttributes* a = player->attributes()) a->playerData = _playerDatas[size_t(index)];
  eng::Transform* t = player->transform();
  t->SetParent(point, false);
  t->SetLocalPosition(eng::Vector3::zero());
  t->SetLocalRotation(eng::Quaternion::Euler(playerAngles.x, playerAngles.y, playerAngles.z));
  t->SetLocalScale(eng::Vector3(playerScale, playerScale, playerScale));
  player->SetEnabled(false);  // a figure: no idle-world behaviour
  player->ResetAnimator();
  player->ChangeState(EPlayerState::Idle);
  return player;
}

}  // namespace Kel
