#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Behaviour.h"
#include "paint/board/BoardPoint.h"
#include "world/level/IDiyPlayerBoard.h"

namespace eng {
class BoxCollider;
class Camera;
class Transform;
}  // namespace eng

namespace pkg::vcam {
class VirtualCamera;
}

namespace Kel {

struct PlayerData;

// The board in the making room that shows the toys made so far as small figures, in rows
// and columns that scroll sideways. A tap on it brings the camera to it; then it can be
// dragged with one finger (it snaps to whole columns), moved a column at a time by the
// level screen's arrows, and a tapped figure is announced ("boardPlayerClicked").
class DiyPlayerBoard : public eng::Behaviour, public IDiyPlayerBoard {
  ENG_TYPE(DiyPlayerBoard, eng::Behaviour)

 public:
  static constexpr const char* LAYER_NAME = "DiyBoard";
  static constexpr const char* CLICK_GUIDE = "boardClickPlayer";
  static constexpr float kTapSlop = 35;  // pixels a tap may move and stay a tap
  static constexpr float kRayLength = 100;
  static constexpr float kLookBlend = 0.5f;

  eng::Ref<pkg::vcam::VirtualCamera> lookVCam;
  int rowCount = 2;
  int eachCount = 5;  // columns of the first page
  float rowSpace = 1;
  float colSpace = 1;
  float reboundLerp = 5;  // per second
  eng::Vector3 playerAngles;
  float playerScale = 1;
  eng::Ref<eng::Transform> arrowPoint;

  bool IsLook() const override { return m_isLook; }
  bool IsFocus() const { return m_isFocus; }

  void Refresh() override;
  bool Raycast(const eng::Vector3& screenPos) override;
  void ForceFocus() override;
  void Back(pkg::vcam::VirtualCamera* vcam, std::function<void()> callback) override;
  void MoveBoard(int delta) override;
  eng::Vector3 GetArrowPosition() const override;

  // At least one full page, then as many columns as the toys need.
  int GetColCount() const;
  void UpdatePoints();
  void UpdateScroll();
  void UpdateArrows();
  Player* CreatePlayer(int index, eng::Transform* point);
  void RaycastPlayer();
  void ShowClickTutorial();
  void OnFocus();

  eng::Transform* content() const;
  const std::vector<BoardPoint>& boardPoints() const { return _boardPoints; }
  bool isScrolling() const { return _isScrolling; }
  const eng::Vector3& viewSize() const { return _viewSize; }

  void Awake() override;
  void Update() override;

  static void DescribeFields(eng::TypeBuilder<DiyPlayerBoard>& b);

 private:
  // The camera of the controller's DIY camera object, when it is there and active.
  eng::Camera* DiyCamera() const;
  void Look(float blend);
  void KillContentTween();
  // Column i, row j: its slot number, its place under the content and its toy.
  int SlotNumber(int col, int row) const { return row + col * rowCount; }
  int ToyIndex(int col, int row) const;
  eng::Vector3 SlotPosition(int col, int row) const;
  void SetContentX(float x);

  eng::Ref<eng::BoxCollider> _box;
  eng::Ref<eng::Transform> _content;
  eng::Vector3 _viewSize;
  float _xUnitPerPixel = 1;
  bool _isTapDown = false;
  bool _isTapMoved = false;
  eng::Vector3 _preTapPos;
  eng::Vector3 m_lastPointer;
  bool _isScrolling = false;
  std::vector<std::shared_ptr<PlayerData>> _playerDatas;
  std::vector<BoardPoint> _boardPoints;
  eng::RaycastHit _hit;
  bool m_isLook = false;
  bool m_isFocus = false;
};

}  // namespace Kel
