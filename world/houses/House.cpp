/*
 * Drives a house from empty plot to finished building through a state machine. Awake registers the
 * states, OnBegin takes the saved record and works out the map range the house covers, and
 * InitState then picks the stage that fits the record. The states share that record: its flags and
 * builtTime decide where a reloaded house resumes. Each state sets the model, site and UI on
 * entering, so a house may start in any of them.
 */
#include "world/houses/House.h"

#include <algorithm>

#include "core/events/CrossCtxEvtManager.h"
#include "core/fsm/FSMState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/houses/BuiltItem.h"
#include "world/houses/ConstructionItem.h"
#include "world/houses/HouseUI.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/PlayerMgr.h"
#include "world/plots/AreaItem.h"
#include "world/plots/PlotAreaMgr.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(House) { House::DescribeFields(b); }

void House::DescribeFields(eng::TypeBuilder<House>& b) {
  b.Field<EHouseState>("initState", &House::initState).Field<int>("_id", &House::_id);
}

namespace {

constexpr const char* kClearProgressChanged = "clearProgressChanged";

using State = FSMState<House*, EHouseState>;

// What the states share: the house's parts, any of which may be missing.
class HouseState : public State {
 protected:
  // Each accessor yields null when its part or the attributes are missing, so the states test the
  // result before using it.
  HouseAttributes* a() const { return entity->attributes(); }
  HouseData* data() const { return a() ? a()->houseData.get() : nullptr; }
  HouseUI* ui() const { return a() ? a()->_houseUI.get() : nullptr; }
  BuiltItem* site() const { return a() ? a()->_builtItem.get() : nullptr; }
  ConstructionItem* model() const { return a() ? a()->_modelItem.get() : nullptr; }
  void HideModel() const {
    if (ConstructionItem* m = model()) m->HideAllMeshes();
  }
  void ClearFlags() const {
    if (HouseData* d = data()) d->isBuilted = d->isBeingBuilt = false;
  }
};

class InitState : public HouseState {
 public:
  EHouseState StateID() const override { return EHouseState::Init; }
  void Enter() override {
    State::Enter();
    HideModel();
    if (BuiltItem* s = site()) s->HideAllMeshes();
    if (HouseUI* u = ui()) u->Init();
    Decide();
  }
  void Execute() override {
    State::Execute();
    // Without a record Decide does nothing, so the choice is tried again on each step until
    // houseData is there.
    Decide();
  }

 private:
  void Decide() const {
    const HouseData* d = data();
    if (!d) return;
    // The order matters: a finished house can still have isBeingBuilt set, so isBuilted is tested
    // first.
    if (d->isBuilted) entity->ChangeState(EHouseState::Avaliable);
    else if (d->isBeingBuilt) entity->ChangeState(EHouseState::BeingBuilt);
    else if (entity->IsBuiltable()) entity->ChangeState(EHouseState::ReadyToBuilt);
    else entity->ChangeState(EHouseState::WaitForProgress);
  }
};

class WaitForProgressState : public HouseState {
 public:
  EHouseState StateID() const override { return EHouseState::WaitForProgress; }
  void Enter() override {
    State::Enter();
    ClearFlags();
    m_listener = ObjEvtCallback(this, &WaitForProgressState::OnClearProgressChanged);
    // Listening starts before Check, because Check may leave this state and Exit has to find the
    // listener in place to remove it.
    CrossCtxEvtManager::AddEvtListener(kClearProgressChanged, m_listener);
    Check();
  }
  void Exit() override {
    CrossCtxEvtManager::RemoveEvtListener(kClearProgressChanged, m_listener);
    State::Exit();
  }

 private:
  void OnClearProgressChanged(const std::any&) { Check(); }
  void Check() {
    if (entity->IsBuiltable()) {
      entity->ChangeState(EHouseState::ReadyToBuilt);
      // Returning here keeps the waiting look from being laid over the next state.
      return;
    }
    HideModel();
    if (BuiltItem* s = site()) s->HideAllMeshes();
    if (HouseUI* u = ui()) u->WaitForProgress();
  }
  // Kept as a member because Exit must remove the same callback that Enter added.
  ObjEvtCallback m_listener;
};

class ReadyToBuiltState : public HouseState {
 public:
  EHouseState StateID() const override { return EHouseState::ReadyToBuilt; }
  void Enter() override {
    State::Enter();
    ClearFlags();
    HideModel();
    if (BuiltItem* s = site()) {
      s->ShowBuiltTile(true);
      s->ShowBuiltModel(false);
    }
    eng::Ref<House> house(entity);
    if (HouseUI* u = ui()) {
      // The callback may run late, so it holds a Ref and checks both house and state again; a
      // second call after building has begun does nothing.
      u->ReadyToBuilt([house] {
        House* h = house.get();
        if (!h || h->CurrentState() != EHouseState::ReadyToBuilt) return;
        // Reset here and not in BeingBuiltState, so a house reloaded in the middle of its building
        // keeps the time already spent.
        if (HouseData* d = h->attributes()->houseData.get()) d->builtTime = 0;
        h->ChangeState(EHouseState::BeingBuilt);
        // Saving follows the state change so that the record can already carry the flags set on
        // entering BeingBuilt.
        if (LevelMgr* level = LevelMgr::Instance()) level->SaveData();
      });
      // The listener added below hears only later changes, so the present amounts are shown by
      // hand first.
      u->OnMaterialsChanged();
    }
    entity->SetBuildingAreaItems();
    m_listener = ObjEvtCallback(this, &ReadyToBuiltState::OnMaterialsChanged);
    CrossCtxEvtManager::AddEvtListener(GameData::CHANGE_MATERIALS_NUMBER, m_listener);
  }
  void Exit() override {
    CrossCtxEvtManager::RemoveEvtListener(GameData::CHANGE_MATERIALS_NUMBER, m_listener);
    State::Exit();
  }

 private:
  void OnMaterialsChanged(const std::any&) {
    if (HouseUI* u = ui()) u->OnMaterialsChanged();
  }
  ObjEvtCallback m_listener;
};

class BeingBuiltState : public HouseState {
 public:
  EHouseState StateID() const override { return EHouseState::BeingBuilt; }
  void Enter() override {
    State::Enter();
    if (HouseData* d = data()) {
      d->isBuilted = false;
      d->isBeingBuilt = true;
    }
    HideModel();
    if (BuiltItem* s = site()) {
      s->ShowBuiltTile(true);
      s->ShowBuiltModel(true);
    }
    // The current ratio is passed only on entering; Execute passes 0 on each step.
    if (HouseUI* u = ui()) u->BeingBuilt(Progress(), a() ? a()->GetCurrentBuiltRatio() : 0);
    entity->SetBuildingAreaItems();
  }
  void Execute() override {
    State::Execute();
    HouseAttributes* attributes = a();
    HouseData* d = data();
    if (!attributes || !d) return;
    const int builders = attributes->GetBuiltPlayerCount();
    const float ratio = attributes->GetCurrentBuiltRatio();
    if (BuiltItem* s = site()) s->PlayBuiltEffect(builders > 0);
    // Time counts only while someone builds, and the ratio speeds it up: at ratio 0.5 a frame of
    // 0.02 adds 0.03, so a duration of 30 takes 20 of real time.
    if (builders > 0) d->builtTime += (ratio + 1) * eng::Time::deltaTime();
    if (HouseUI* u = ui()) u->BeingBuilt(Progress(), 0);
    // Tested whether or not anyone is building, so a duration of 0 finishes on the first step.
    if (d->builtTime >= attributes->_builtDuration) {
      entity->ChangeState(EHouseState::Avaliable);
      return;
    }
    if (builders > 0) return;
    // A player on the way counts only while its target area still belongs to this house. If it has
    // been sent elsewhere, another one is looked for, again on each step until someone comes.
    if (Player* coming = attributes->ComingBuiltPlayer.get())
      if (AreaItem* target = coming->TarAreaItem(); target && target->Building() == entity) return;
    if (PlayerMgr* players = PlayerMgr::Instance()) players->FindPlayerGoToBuiltHouse(entity);
  }

 private:
  float Progress() const {
    const HouseData* d = data();
    // A missing record or a duration of 0 or less counts as complete, which also avoids dividing
    // by zero. Otherwise 12 of 30 gives 0.4, and anything past the duration stays at 1.
    if (!d || !a() || a()->_builtDuration <= 0) return 1;
    return std::clamp(d->builtTime / a()->_builtDuration, 0.0f, 1.0f);
  }
};

class AvaliableState : public HouseState {
 public:
  EHouseState StateID() const override { return EHouseState::Avaliable; }
  void Enter() override {
    State::Enter();
    if (HouseAttributes* attributes = a()) attributes->RemoveAllBuiltPlayers();
    if (HouseData* d = data()) d->isBuilted = true;
    // 999 stands for every level: MeshesVisibilityLvl cuts it to the mesh count, so a multi model
    // shows all its meshes and a single one its last.
    if (ConstructionItem* m = model()) m->MeshesVisibilityLvl(999);
    if (BuiltItem* s = site()) {
      s->ShowBuiltTile(false);
      s->ShowBuiltModel(false);
    }
    if (HouseUI* u = ui()) u->Avaliable();
    entity->SetBuildingAreaItems();
  }
};

}  // namespace

const HouseAttributes* House::attributes() const { return const_cast<House*>(this)->attributes(); }

void House::ChangeState(EHouseState state) {
  // Before Awake has made the state machine, a request is dropped.
  if (AI) AI->ChangeState(state);
}

void House::Awake() {
  Building::Awake();
  // Gives the UI its way back to this house before any state can call it.
  if (HouseAttributes* a = attributes())
    if (HouseUI* ui = a->_houseUI.get()) ui->House = eng::Ref<House>(this);
  AI = std::make_unique<AIBase<House, HouseAttributes, EHouseState>>(this);
  AI->RegisterState(std::make_shared<InitState>());
  AI->RegisterState(std::make_shared<WaitForProgressState>());
  AI->RegisterState(std::make_shared<ReadyToBuiltState>());
  AI->RegisterState(std::make_shared<BeingBuiltState>());
  AI->RegisterState(std::make_shared<AvaliableState>());
}

void House::OnBegin(const std::any& data) {
  HouseAttributes* a = attributes();
  // Data of another type leaves houseData as it was. The record is shared, not copied, so what the
  // states write to it is seen by its other holders.
  if (const auto* record = std::any_cast<std::shared_ptr<HouseData>>(&data)) a->houseData = *record;
  const PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (!plots) return;
  const eng::Vector3 anchor = BuildPoint();
  // The size is laid along the world axes around the anchor: size 4 by 6 at (10, 0, 20) spans x 8
  // to 12 and z 17 to 23. A turned house does not turn this range.
  const eng::Vector3 half(a->_houseSize.x / 2, 0, a->_houseSize.z / 2);
  a->MinMapPos = plots->GetIndexByPosition(anchor - half);
  a->MaxMapPos = plots->GetIndexByPosition(anchor + half);
}

eng::Vector3 House::BuildPoint() const {
  const HouseAttributes* a = attributes();
  // Without attributes the house's own origin serves as the anchor.
  return transform()->TransformPoint(a ? a->_houseAnchor : eng::Vector3::zero());
}

bool House::IsBuiltable() const {
  const HouseAttributes* a = attributes();
  const PlotAreaMgr* plots = PlotAreaMgr::Instance();
  // The range tested below is set in OnBegin, so a house that has not begun is never buildable.
  if (!a || !a->IsBegan || !plots) return false;
  return plots->CheckAllIsEmptyInRange(a->MinMapPos, a->MaxMapPos);
}

bool House::IsCostItemEnough() const {
  const HouseAttributes* a = attributes();
  if (!a) return false;
  GameData& data = GameData::Instance();
  // Every cost must be met; an empty cost list counts as enough.
  return std::all_of(a->CostItems().begin(), a->CostItems().end(),
                     [&](const RewardItem& cost) { return data.JudgePlayerMaterials(cost); });
}

void House::SetBuildingAreaItems() {
  const HouseAttributes* a = attributes();
  // Needs the range from OnBegin. Entering ReadyToBuilt, BeingBuilt or Avaliable calls this, so a
  // house that starts in a later stage still claims its areas.
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance(); a && plots) plots->SetBuildingAreaItems(this, a->MinMapPos, a->MaxMapPos);
}

}  // namespace Kel
