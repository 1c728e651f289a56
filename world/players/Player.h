#pragma once
#include "world/actors/MoveActor.h"
#include "world/players/EPlayerState.h"
#include "world/players/PlayerAttributes.h"

namespace Kel {

// A made toy as a worker of the idle world: on the map it takes the nearest job, walks
// there, clears the item or helps build a house, and looks for the next job; without one it
// stands idle and leaves the map at the next start.
class Player : public MoveActor<Player, PlayerAttributes, EPlayerState> {
  ENG_TYPE(Player, eng::Behaviour)

 public:
  int Index = 0;  // its place in the world list
  bool m_isDisabled = false;

  PlayerData* playerData();
  AreaItem* TarAreaItem();
  EPlayerState CurrentState() const { return AI ? AI->GetCurrentState() : EPlayerState::None; }
  void ChangeState(EPlayerState state);

  // Takes the cell as its job (not an empty cell or a box) with the path to a free cell
  // beside it.
  void SetTarAreaItem(AreaItem* item);
  // Leaves the job: the cell's work stops when it was this worker's.
  void ClearTarAreaItem();
  void SetPutOnMapState(bool value);
  void RecordMapLocation();
  void ResetAnimator();
  // Turns to look at a point on the ground.
  void FaceTowards(const eng::Vector3& point);

  void Awake() override;
  void Start() override;
  void OnEnable() override { m_isDisabled = false; }
  void OnDisable() override { m_isDisabled = true; }

  static void DescribeFields(eng::TypeBuilder<Player>& b);
};

}  // namespace Kel
