/*
 * Gives a worker its five states and the job handling they share. A worker put on the map goes
 * from Idle to Wait, which seeks a job; Move walks to it, Work or Built carries it out, and both
 * return to Wait. The job is held from two sides, TarAreaItem on the worker and WorkPlayer on the
 * cell, and the states compare them to notice a job that was lost. SetTarAreaItem must fill the
 * path before Move is entered.
 */
#include "world/players/Player.h"

#include "core/fsm/FSMState.h"
#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "world/actors/IBuilding.h"
#include "world/houses/House.h"
#include "world/level/LevelMgr.h"
#include "world/players/PlayerMgr.h"
#include "world/plots/AreaItem.h"
#include "world/plots/PlotAreaMgr.h"

namespace Kel {

ENG_REGISTER(Player) { Player::DescribeFields(b); }

void Player::DescribeFields(eng::TypeBuilder<Player>& b) {
  b.Field<EPlayerState>("initState", &Player::initState).Field("Index", &Player::Index);
}

namespace {

using State = FSMState<Player*, EPlayerState>;

bool ShowStateLog() { return LevelMgr::Instance() && LevelMgr::Instance()->isShowStatelog; }

void LogEnter(const Player* player, const char* what) {
  if (ShowStateLog()) Log::RUO(player->gameObject()->name() + ": Enter " + what + " State");
}

class IdleState : public State {
 public:
  EPlayerState StateID() const override { return EPlayerState::Idle; }
  void Enter() override {
    State::Enter();
    LogEnter(entity, "Idle");
    entity->OnIdle();
  }
  void Execute() override {
    State::Execute();
    // Off the map the worker rests here. The flag alone starts it, so whoever takes a worker off
    // the map must clear the flag before changing to Idle.
    if (PlayerData* data = entity->playerData(); data && data->isPutOnMap) entity->ChangeState(EPlayerState::Wait);
  }
};

class WaitState : public State {
 public:
  EPlayerState StateID() const override { return EPlayerState::Wait; }
  void Enter() override {
    State::Enter();
    if (ShowStateLog()) Log::RUO(entity->gameObject()->name() + "  Enter " + "Wait" + " ");
    entity->OnIdle();
  }
  void Execute() override {
    State::Execute();
    PlayerMgr* players = PlayerMgr::Instance();
    // A job that is already set, by a restored save or a call to build a house, is kept, and no
    // search is made.
    if (!entity->TarAreaItem() && players) entity->SetTarAreaItem(players->FindWorkTargetAreaItem(entity));
    if (entity->TarAreaItem()) {
      entity->ChangeState(EPlayerState::Move);
      return;
    }
    // True means the worker was just moved off a blocked cell. It stays in Wait and searches again
    // from the new place at the next step.
    if (players && players->FixPlayerPosition(entity)) return;
    // The flag goes first, or IdleState would send the worker straight back here.
    entity->SetPutOnMapState(false);
    entity->ChangeState(EPlayerState::Idle);
  }
};

class MoveState : public State {
 public:
  EPlayerState StateID() const override { return EPlayerState::Move; }
  void Enter() override {
    State::Enter();
    LogEnter(entity, "Move");
    entity->OnMove();
    PlayerAttributes* a = entity->attributes();
    if (a) entity->MoveToDestination(a->pathCasheList, entity->TarAreaItem());
  }
  void Execute() override {
    State::Execute();
    AreaItem* target = entity->TarAreaItem();
    // The cell may have been given to another worker during the walk; then this one gives up and
    // looks again.
    if (!target || target->WorkPlayer.get() != entity) {
      entity->ClearTarAreaItem();
      entity->ChangeState(EPlayerState::Wait);
      return;
    }
    // Done at each step, so a save made during the walk holds the current place.
    entity->RecordMapLocation();
    const PlotAreaMgr* plots = PlotAreaMgr::Instance();
    // Arrival counts at half a cell from the target's position: with cells 2 apart that is 1, and
    // without a plot manager 0.5.
    const float halfCell = (plots ? plots->areaDistance() : 1.0f) * 0.5f;
    const float distance = eng::Vector3::Distance(entity->transform()->position(), target->transform()->position());
    if (entity->IsReachDestionation() || distance <= halfCell)
      entity->ChangeState(target->clearItemType == EClearItemType::KBuilding ? EPlayerState::Built
                                                                             : EPlayerState::Work);
  }
  void Exit() override {
    State::Exit();
    entity->StopMove();
  }
};

class WorkState : public State {
 public:
  EPlayerState StateID() const override { return EPlayerState::Work; }
  void Enter() override {
    State::Enter();
    LogEnter(entity, "Work");
    if (PlayerAttributes* a = entity->attributes()) entity->CrossAni(a->workAnim, 1.0f, 0.1f, nullptr);
    m_target = eng::Ref<AreaItem>(entity->TarAreaItem());
    if (AreaItem* target = m_target.get()) {
      entity->FaceTowards(target->transform()->position());
      // The cell enters the saved record on arrival, not when the job is taken, so a worker still
      // walking has no job to resume from its record.
      if (PlayerData* data = entity->playerData()) data->tarItemIdx = target->areaItemIndex;
      target->UpdateClearBarStatus(true);
    }
  }
  void Execute() override {
    State::Execute();
    AreaItem* target = m_target.get();
    // Work goes on only while the cell still names this worker and is unfinished. In the other
    // cases the job is released and Wait finds the next.
    if (target && target->WorkPlayer.get() == entity && !target->IsWorkOver) {
      target->UpdateClearBarValue();
      return;
    }
    entity->ClearTarAreaItem();
    entity->ChangeState(EPlayerState::Wait);
  }

 private:
  eng::Ref<AreaItem> m_target;
};

class BuiltState : public State {
 public:
  EPlayerState StateID() const override { return EPlayerState::Built; }
  void Enter() override {
    State::Enter();
    LogEnter(entity, "Built");
    if (PlayerAttributes* a = entity->attributes()) entity->CrossAni(a->workAnim, 1.0f, 0.1f, nullptr);
    AreaItem* target = entity->TarAreaItem();
    const PlotAreaMgr* plots = PlotAreaMgr::Instance();
    IBuilding* house = target && plots ? plots->GetBeingBuiltHouseByAreaItem(target) : nullptr;
    if (!house) {  // finished meanwhile: nothing to help with
      entity->ClearTarAreaItem();
      entity->ChangeState(EPlayerState::Wait);
      return;
    }
    // Only a House keeps a list of its builders; another kind of building is just faced.
    if (House* building = house->Cast<House>()) {
      building->attributes()->AddBuiltPlayer(entity);
      m_house = eng::Ref<House>(building);
    }
    entity->FaceTowards(house->BuildingComponent()->transform()->position());
    if (PlayerData* data = entity->playerData()) data->tarItemIdx = target->areaItemIndex;
  }
  void Execute() override {
    State::Execute();
    AreaItem* target = entity->TarAreaItem();
    const PlotAreaMgr* plots = PlotAreaMgr::Instance();
    // Asked anew at each step, so the worker leaves once the house is no longer being built.
    if (!target || !plots || !plots->GetBeingBuiltHouseByAreaItem(target)) {
      entity->ClearTarAreaItem();
      entity->ChangeState(EPlayerState::Wait);
    }
  }
  void Exit() override {
    // Uses the house remembered in Enter, because Execute has already cleared the job cell when it
    // leaves this state.
    if (House* house = m_house.get()) house->attributes()->RemoveBuiltPlayer(entity);
    m_house = nullptr;
    State::Exit();
  }

 private:
  eng::Ref<House> m_house;  // the house whose builders it joined
};

}  // namespace

PlayerData* Player::playerData() {
  PlayerAttributes* a = attributes();
  return a ? a->playerData.get() : nullptr;
}

AreaItem* Player::TarAreaItem() {
  PlayerAttributes* a = attributes();
  return a ? a->TarAreaItem.get() : nullptr;
}

void Player::ChangeState(EPlayerState state) {
  if (AI) AI->ChangeState(state);
}

void Player::Awake() {
  MoveActor::Awake();
  ResetAnimator();
  // The states are registered in Awake, so ChangeState does nothing before then.
  AI = std::make_unique<AIBase<Player, PlayerAttributes, EPlayerState>>(this);
  AI->RegisterState(std::make_shared<IdleState>());
  AI->RegisterState(std::make_shared<WaitState>());
  AI->RegisterState(std::make_shared<MoveState>());
  AI->RegisterState(std::make_shared<WorkState>());
  AI->RegisterState(std::make_shared<BuiltState>());
}

void Player::Start() {
  MoveActor::Start();
  ResetAnimator();
}

void Player::SetTarAreaItem(AreaItem* item) {
  // A refused cell leaves the present job as it was.
  if (!item || item->clearItemType == EClearItemType::KNone || item->clearItemType == EClearItemType::KBoxItem) return;
  PlayerAttributes* a = attributes();
  if (!a) return;
  a->TarAreaItem = eng::Ref<AreaItem>(item);
  // Overwrites an earlier claim on the cell, whose worker finds out in its own Execute. This
  // worker's former cell is not released here, so a caller that replaces a job calls
  // ClearTarAreaItem first.
  item->WorkPlayer = eng::Ref<Player>(this);
  PlayerMgr* players = PlayerMgr::Instance();
  // The path starts from where the worker stands now, so it has to be placed before it gets a job.
  a->pathCasheList = players ? players->FindWorkPathToReachAround(this, item->areaItemIndex)
                             : std::vector<eng::Vector2Int>();
}

void Player::ClearTarAreaItem() {
  PlayerAttributes* a = attributes();
  if (!a) return;
  if (AreaItem* target = a->TarAreaItem.get()) {
    // If another worker has taken the cell over, its work must not be stopped by this one leaving.
    if (target->WorkPlayer.get() == this) {
      target->StopWork();
      target->WorkPlayer = nullptr;
    }
  }
  a->TarAreaItem = nullptr;
  // Negative indices stand for no job; PlayerMgr::InitPlayers restores a job only when both are 0
  // or more.
  if (a->playerData) a->playerData->tarItemIdx = {-1, -1};
}

void Player::SetPutOnMapState(bool value) {
  if (PlayerData* data = playerData()) data->isPutOnMap = value;
  RecordMapLocation();
}

void Player::RecordMapLocation() {
  PlayerData* data = playerData();
  if (!data) return;
  data->pos = transform()->position();
  data->rot = transform()->rotation();
}

void Player::ResetAnimator() { Animator = eng::Ref<eng::Animator>(GetComponentInChildren<eng::Animator>(true)); }

void Player::FaceTowards(const eng::Vector3& point) {
  eng::Vector3 d = point - transform()->position();
  d.y = 0;
  // With the height removed, a point straight above or below gives no direction. The limit on the
  // square means a distance of 0.00001.
  if (d.sqrMagnitude() > 1e-10f) TurnDirection(d);
}

}  // namespace Kel
