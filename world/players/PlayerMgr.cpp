/*
 * Owns the saved records of the workers and turns them into scene objects. Begin loads the records
 * and builds a worker for each, on the map or in the scroll list; AddPlayerData does the same for
 * a new toy. Objects come from PlayerObject, which copies a template that CreatePlayer assembles
 * once per player id. While the idle scene is on, Update drives the drag: PickUp or the list's
 * selection sets _selectPlayer, and PutDown or the list strip clears it. _lstPlayers holds the
 * workers on the map, so one being dragged is not in it.
 */
#include "world/players/PlayerMgr.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "ui/tutorial/ETutorialHideType.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/config/ItemConfig.h"
#include "world/houses/House.h"
#include "world/idle/IdleWorld.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/players/WorldScrollView.h"
#include "world/plots/AreaItem.h"
#include "world/plots/PlotAreaMgr.h"
#include "world/saves/SaveDataMgr.h"
#include "world/saves/SaveMgr.h"
#include "world/state/EItemType.h"

namespace Kel {

ENG_REGISTER(PlayerMgr) { PlayerMgr::DescribeFields(b); }

void PlayerMgr::DescribeFields(eng::TypeBuilder<PlayerMgr>& b) { b.Field("scrollView", &PlayerMgr::scrollView); }

namespace {

constexpr const char* kChangeSceneProcess = "ChangeSceneProcess";
constexpr const char* kDragGuide = "idoSledeUp";
constexpr const char* kTapeSeparator = "#";
constexpr float kRayLength = 1000;

// The whole text must be a number. For "12a" the parser stops early and the result is false,
// though value already holds 12, so callers use value only on true.
bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Pads with zeros and puts the sign in front: 7 gives "007", -7 gives "-007" and 1234 stays
// "1234".
std::string ThreeDigits(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), n < 0 ? "-%03d" : "%03d", n < 0 ? -n : n);
  return buffer;
}

// The template of a bundle, instantiated under parent (with zero local placement); the
// asset is released when the instance goes.
eng::GameObject* InstantiateFrom(const std::string& bundle, const std::string& name, eng::Transform* parent) {
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(bundle, name);
  if (!handle) return nullptr;
  eng::GameObject* instance = eng::GameObject::Instantiate(static_cast<eng::GameObject*>(handle->asset()), parent);
  if (!instance) {
    // With no instance there is nothing whose destruction could release the asset, so it is
    // released by hand.
    handle->Release();
    return nullptr;
  }
  AssetBundleManager::AutoReleaseOnDestroy(instance, handle);
  return instance;
}

// The text is a photo number, and offset picks a later photo: "41" with offset 1 loads photo 42.
// Null when the text is not a number.
std::shared_ptr<eng::Texture2D> Photo(const std::string& analyseData, int offset = 0) {
  int id = 0;
  if (!ParseInt(analyseData, id)) return nullptr;
  return SaveMgr::Instance().LoadPhoto(id + offset);
}

// The model of a tape toy is its body's: the value of the first body item of the text.
std::string TapeBodyName(const std::string& analyseData) {
  size_t start = 0;
  // For "12#7" the pieces are 0 to 2 and 3 to 4; start then becomes 5, past the size of 4, and the
  // loop ends. Pieces that are no number or name another type of item are skipped.
  while (start <= analyseData.size()) {
    const size_t end = std::min(analyseData.find(kTapeSeparator, start), analyseData.size());
    int id = 0;
    if (ParseInt(std::string_view(analyseData).substr(start, end - start), id))
      if (auto row = ItemConfig::GetItemByID(id); row && row->type == static_cast<int>(EItemType::kTapeBody))
        return "ido_" + row->value;
    start = end + 1;
  }
  return {};
}

}  // namespace

std::shared_ptr<AllPlayerData>& PlayerMgr::Data() {
  // Loaded at first use, so a toy can be added before Begin has run.
  if (!_allData) _allData = SaveDataMgr::Instance().Load<AllPlayerData>(SaveDataMgr::IDLE_PLAYERS_KEY);
  return _allData;
}

void PlayerMgr::Begin() {
  // A second call would register the listeners twice and build the workers again.
  if (m_isBegan) return;
  m_isBegan = true;
  m_sceneProcess = ObjEvtCallback(this, &PlayerMgr::ChgSceneProcess);
  CrossCtxEvtManager::AddEvtListener(kChangeSceneProcess, m_sceneProcess);
  if (WorldScrollView* list = scrollView.get()) {
    m_listenedView = scrollView;
    // The listener holds a bare pointer to this manager, so OnDestroy has to remove it. The list
    // is remembered because scrollView may point elsewhere by then.
    m_itemSelectedListener = list->onItemSelected.AddListener([this](eng::Transform* tf) { OnItemSelected(tf); });
  }
  Data();
  InitPlayers();
}

void PlayerMgr::Save() {
  // Records that were not loaded in this run are left alone in the store.
  if (_allData) SaveDataMgr::Instance().Save(SaveDataMgr::IDLE_PLAYERS_KEY, _allData);
}

// Only looks ahead and reserves nothing: with a highest id of 4 it answers 5 until AddPlayerData
// takes that number.
int PlayerMgr::NextPlayerId() { return Data()->MaxPlayerId + 1; }

void PlayerMgr::AddPlayerData(const std::shared_ptr<PlayerData>& playerData) {
  if (!playerData) return;
  AllPlayerData& data = *Data();
  // Replaces any id the record came with. The counter rises even when the id proves taken, so the
  // next attempt tries a higher one.
  playerData->playerId = ++data.MaxPlayerId;
  if (data.playerDataDic.count(playerData->playerId)) {
    Log::Error("Duplicate Player ID");
    return;
  }
  data.playerDataDic[playerData->playerId] = playerData;
  // Saved before the object is built, so a toy whose model can't be made still keeps its record.
  if (LevelMgr* level = LevelMgr::Instance()) level->SaveData();
  else Save();
  Player* player = PlayerObject(playerData);
  if (!player) return;
  player->attributes()->playerData = playerData;
  if (scrollView) scrollView->AddItem(player);
  else player->gameObject()->SetActive(false);  // no list to wait in: kept out of sight
}

std::vector<std::shared_ptr<PlayerData>> PlayerMgr::GetAllPlayerDatas() {
  std::vector<std::shared_ptr<PlayerData>> out;
  for (const auto& [id, record] : Data()->playerDataDic)
    if (record) out.push_back(record);
  // Ids rise as toys are added, so this puts the oldest first whatever order the container has.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->playerId < b->playerId; });
  return out;
}

eng::GameObject* PlayerMgr::TemplateHolder() {
  if (!m_templateHolder) {
    eng::GameObject* holder = eng::GameObject::Create("PlayerTemplates");
    holder->transform()->SetParent(transform(), false);
    // Children of an inactive object are inactive too, so a template assembled here does not run
    // as a worker.
    holder->SetActive(false);  // templates never wake
    m_templateHolder = eng::Ref<eng::GameObject>(holder);
  }
  return m_templateHolder.get();
}

eng::GameObject* PlayerMgr::CreatePlayer(const PlayerData& record) {
  eng::Transform* holder = TemplateHolder()->transform();
  std::string model;
  // The kind of toy decides the model's name: a squishy with prefab name "7" uses "ido_toy_007",
  // and a candy floss named "a" uses "ido_a_001". A kind not listed is loaded whole from the shell
  // bundle and gets neither a separate model nor a photo.
  switch (record.diyType) {
    case EPlayerDIYType::KSquishy: {
      int number = 0;
      if (!ParseInt(record.prefabName, number)) {
        Log::Error("PlayerMgr: a squishy toy without a model number:", record.playerId, record.prefabName);
        return nullptr;
      }
      model = "ido_toy_" + ThreeDigits(number);
      break;
    }
    case EPlayerDIYType::KTape:
      model = TapeBodyName(record.analyseData);
      if (model.empty()) {
        Log::Error("PlayerMgr: a tape toy without a body:", record.playerId);
        return nullptr;
      }
      break;
    case EPlayerDIYType::KCandyFloss: model = "ido_" + record.prefabName + "_001"; break;
    case EPlayerDIYType::KGrooveBox: model = "ido_" + record.prefabName; break;
    default: return InstantiateFrom(SHELL_BUNDLE, record.prefabName, holder);
  }
  eng::GameObject* shell = InstantiateFrom(SHELL_BUNDLE, SHELL_NAME, holder);
  if (!shell) return nullptr;
  eng::Transform* graphic = shell->transform()->Find("graphic");
  // The model hangs under the shell's "graphic" child, or under the shell itself when there is
  // none.
  eng::GameObject* look = InstantiateFrom(MODEL_BUNDLE, model, graphic ? graphic : shell->transform());
  if (!look) {
    // A shell without its model would stay behind under the template holder.
    eng::Object::DestroyImmediate(shell);
    return nullptr;
  }
  // Puts the player's photos on the model. A photo that can't be loaded leaves that texture as the
  // model has it. A squishy gets its photo on all materials of the skin, and a groove box takes
  // two, the numbered one and the next.
  switch (record.diyType) {
    case EPlayerDIYType::KSquishy:
      if (auto photo = Photo(record.analyseData))
        if (auto* skin = look->GetComponentInChildren<eng::SkinnedMeshRenderer>(true))
          for (eng::Material* m : skin->materials()) m->SetTexture("_MainTex", photo.get());
      break;
    case EPlayerDIYType::KCandyFloss:
      if (auto photo = Photo(record.analyseData))
        if (auto* r = look->GetComponentInChildren<eng::Renderer>(true)) r->material()->SetTexture("_MainTex", photo.get());
      break;
    case EPlayerDIYType::KGrooveBox:
      if (auto* r = look->GetComponentInChildren<eng::Renderer>(true)) {
        if (auto photo = Photo(record.analyseData)) r->material()->SetTexture("_vertexColorTex", photo.get());
        if (auto photo = Photo(record.analyseData, 1)) r->material()->SetTexture("_particlesTex", photo.get());
      }
      break;
    default: break;
  }
  return shell;
}

// Returns a new active copy at each call, without record or parent; the callers attach both. Null
// when the template can't be built or has no Player on it.
Player* PlayerMgr::PlayerObject(const std::shared_ptr<PlayerData>& playerData) {
  if (!playerData) return nullptr;
  eng::Ref<eng::GameObject>& cached = _dicTempletes[playerData->playerId];
  if (!cached) cached = eng::Ref<eng::GameObject>(CreatePlayer(*playerData));
  if (!cached) {
    // The lookup above made an entry for this id; a failed build removes it again.
    _dicTempletes.erase(playerData->playerId);
    return nullptr;
  }
  // Made without a parent, so the copy stands outside the inactive holder and can wake.
  eng::GameObject* copy = eng::GameObject::Instantiate(cached.get());
  if (!copy) return nullptr;
  copy->SetActive(true);
  Player* player = copy->GetComponent<Player>();
  if (!player) {
    Log::Error("PlayerMgr: the worker template has no Player:", copy->name());
    eng::Object::Destroy(copy);
    return nullptr;
  }
  return player;
}

void PlayerMgr::InitPlayers() {
  std::vector<eng::GameObject*> listed;
  for (const auto& [id, record] : Data()->playerDataDic) {
    Player* player = PlayerObject(record);
    if (!player) continue;
    player->attributes()->playerData = record;
    if (!record->isPutOnMap) {
      listed.push_back(player->gameObject());
      continue;
    }
    player->transform()->SetParent(transform(), true);
    // Placed before the job is restored, since SetTarAreaItem plans the path from the worker's
    // position.
    player->transform()->SetPositionAndRotation(record->pos, record->rot);
    _lstPlayers.emplace_back(player);
    if (record->tarItemIdx.x >= 0 && record->tarItemIdx.y >= 0)
      if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) player->SetTarAreaItem(plots->GetAreaItemByIndex(record->tarItemIdx));
  }
  if (scrollView) {
    scrollView->InitListView(listed);
  } else if (!listed.empty()) {
    Log::Error("PlayerMgr: no world list for the workers off the map; they are kept out of sight");
    for (eng::GameObject* go : listed) go->SetActive(false);
  }
}

Player* PlayerMgr::RandomPlayerInMap() const {
  std::vector<Player*> alive;
  // Workers that no longer exist are sorted out first, so the draw can't land on one.
  for (const eng::Ref<Player>& p : _lstPlayers)
    if (p) alive.push_back(p.get());
  if (alive.empty()) return nullptr;
  return alive[size_t(eng::Engine::Current().random().Range(0, static_cast<int>(alive.size())))];
}

AreaItem* PlayerMgr::FindWorkTargetAreaItem(Player* player) {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (!plots || !player) return nullptr;
  return plots->GetNeareatTargetAreaItem(player, plots->GetIndexByPosition(player->transform()->position()));
}

std::vector<eng::Vector2Int> PlayerMgr::FindWorkPathToReachAround(Player* player, const eng::Vector2Int& index) {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (!plots || !player) return {};
  return plots->FindNearestPathToReachAroundInDir8(plots->GetIndexByPosition(player->transform()->position()), index);
}

// Returns true only when the worker was moved. False covers a walkable cell, no free place and no
// plot manager, and WaitState then sends the worker off the map.
bool PlayerMgr::FixPlayerPosition(Player* player) {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (!plots || !player) return false;
  const eng::Vector3 position = player->transform()->position();
  const eng::Vector2Int cell = plots->GetIndexByPosition(position);
  if (plots->IsAreaWalkable(cell)) return false;
  bool found = false;
  const eng::Vector3 free = plots->GetNeareatPutOnPos(position, cell, found);
  if (!found) return false;  // nowhere to stand: never to the world's origin
  // The job's path began at the old place, so the job is dropped and searched for again.
  player->ClearTarAreaItem();
  player->transform()->SetPosition(free);
  player->RecordMapLocation();
  return true;
}

// Sends at most one worker: the nearest to the build point that is not already on a building job
// and for which a cell of the house is found.
void PlayerMgr::FindPlayerGoToBuiltHouse(House* house) {
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  if (!house || !plots) return;
  const eng::Vector3 point = house->BuildPoint();
  _sortPlayers.clear();
  for (const eng::Ref<Player>& p : _lstPlayers)
    if (p) _sortPlayers.push_back(p.get());
  std::stable_sort(_sortPlayers.begin(), _sortPlayers.end(), [&](Player* a, Player* b) {
    // Squared distances sort the same way as distances: 2 and 5 compare as 4 and 25.
    return (a->transform()->position() - point).sqrMagnitude() < (b->transform()->position() - point).sqrMagnitude();
  });
  for (Player* player : _sortPlayers) {
    const AreaItem* target = player->TarAreaItem();
    if (target && target->clearItemType == EClearItemType::KBuilding) continue;
    AreaItem* cell =
        plots->GetNeareatBuiltAreaItem(player, plots->GetIndexByPosition(player->transform()->position()), house);
    if (!cell) continue;
    player->ClearTarAreaItem();
    player->SetTarAreaItem(cell);  // with the path to a free cell beside it
    // WaitState finds the job set and goes on to Move, whose Enter starts the new path; a worker
    // already walking would otherwise follow its old one.
    player->ChangeState(EPlayerState::Wait);
    house->attributes()->ComingBuiltPlayer = eng::Ref<Player>(player);
    break;
  }
  // The list holds bare pointers, so none is kept beyond this call.
  _sortPlayers.clear();
}

Player* PlayerMgr::selectPlayer() const { return _selectPlayer.get(); }

void PlayerMgr::OnItemSelected(eng::Transform* tf) {
  Player* player = tf ? tf->gameObject()->GetComponent<Player>() : nullptr;
  if (!player) return;
  // The worker stays in the scroll list until PutDown finds it a cell and removes it.
  _selectPlayer = eng::Ref<Player>(player);
  player->transform()->SetRotation(eng::Quaternion::Euler(0, 180, 0));
}

void PlayerMgr::Update() {
  if (!m_isBegan) return;
  const LevelMgr* level = LevelMgr::Instance();
  if (!level || level->CurSceneState() != EGameSceneState::KIdo) return;
  DragPlayer();
}

void PlayerMgr::DragPlayer() {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  const eng::Vector3 pointer = GameInputManager::TouchPostion();
  if (GameInputManager::IsTouchBegin()) {
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kRayLength, eng::LayerMask::GetMask({"Player"})))
      if (Player* player = hit.collider ? hit.collider->gameObject()->GetComponentInParent<Player>() : nullptr)
        if (std::any_of(_lstPlayers.begin(), _lstPlayers.end(), [&](const auto& p) { return p.get() == player; }))
          PickUp(player);
  }
  Player* selected = _selectPlayer.get();
  if (!selected) return;
  // Tested before movement, so the worker is put down where the last move left it.
  if (GameInputManager::IsTouchEnd()) {
    PutDown(selected);
    return;
  }
  if (!GameInputManager::IsTouchMoveing() || !GameInputManager::IsTouchMoved()) return;
  eng::RaycastHit ground;
  // Off the ground the worker keeps its last place and stays selected.
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(pointer), ground, kRayLength, eng::LayerMask::GetMask({"Ground"})))
    return;
  // Dragged low enough on the screen, the worker goes into the list and the drag ends without
  // PutDown. Its map flag was already cleared by PickUp.
  if (camera->WorldToScreenPoint(ground.point).y <= LIST_SCREEN_HEIGHT) {
    if (scrollView) scrollView->AddItem(selected);
    _selectPlayer = nullptr;
    return;
  }
  selected->transform()->SetPosition(ground.point);
}

void PlayerMgr::PickUp(Player* player) {
  _selectPlayer = eng::Ref<Player>(player);
  std::erase_if(_lstPlayers, [&](const eng::Ref<Player>& p) { return p.get() == player || !p; });
  // The job is released first, so its cell stops being worked on. The map flag is cleared before
  // the change to Idle, since IdleState passes a worker with the flag on to Wait.
  player->ClearTarAreaItem();
  player->SetPutOnMapState(false);
  player->ChangeState(EPlayerState::Idle);
  player->transform()->SetRotation(eng::Quaternion::Euler(0, 180, 0));
}

void PlayerMgr::PutDown(Player* player) {
  _selectPlayer = nullptr;
  PlotAreaMgr* plots = PlotAreaMgr::Instance();
  bool found = false;
  eng::Vector3 free;
  if (plots) {
    const eng::Vector3 position = player->transform()->position();
    // The drop point itself may be blocked, so the nearest free place is asked for and found tells
    // whether there is one.
    free = plots->GetNeareatPutOnPos(position, plots->GetIndexByPosition(position), found);
  }
  if (!found) {  // no free cell on the map: back into the list
    if (scrollView) scrollView->AddItem(player);
    return;
  }
  player->transform()->SetParent(transform(), true);
  player->transform()->SetPosition(free);
  _lstPlayers.emplace_back(player);
  if (scrollView && scrollView->RemoveItem(player)) CloseGuideFinger();
  // Comes after the worker is placed, because it also writes the position into the record. The job
  // search below starts from that position too.
  player->SetPutOnMapState(true);
  if (AreaItem* target = FindWorkTargetAreaItem(player)) {
    player->SetTarAreaItem(target);
    player->ChangeState(EPlayerState::Wait);
  } else {
    // The text says that no target was found within the search range and asks whether to widen it.
    Log::Warn("搜索范围内没找到目标，是否需要扩大搜索范围");
    // The map flag is still set, so IdleState moves on to Wait, which searches once more and takes
    // the worker off the map if that fails too.
    player->ChangeState(EPlayerState::Idle);
  }
}

void PlayerMgr::ChgSceneProcess(const std::any& /*payload*/) {
  const LevelMgr* level = LevelMgr::Instance();
  // The payload is ignored and the state is read from LevelMgr, so it has to be set before the
  // event is sent.
  if (level && level->CurSceneState() == EGameSceneState::KIdo) OpenGuideFinger();
  else CloseGuideFinger();
}

void PlayerMgr::OpenGuideFinger() {
  const bool anyOnMap = std::any_of(_lstPlayers.begin(), _lstPlayers.end(), [](const auto& p) { return bool(p); });
  // The drag hint is for a player with workers in the list and none on the map. The flag keeps it
  // from being shown twice and lets CloseGuideFinger hide only what was opened here.
  if (anyOnMap || !scrollView || scrollView->GetItemCount() < 1 || _isOpenGuide) return;
  GameTutorialMgr::Instance()->ShowTutorial(kDragGuide, ETutorialHideType::MouseMoved, true, 5);
  _isOpenGuide = true;
}

void PlayerMgr::CloseGuideFinger() {
  if (!_isOpenGuide) return;
  GameTutorialMgr::Instance()->HideTutorial(kDragGuide, false, -1, false);
  _isOpenGuide = false;
}

void PlayerMgr::OnDestroy() {
  // The scene listener exists only after Begin, hence the check.
  if (m_isBegan) CrossCtxEvtManager::RemoveEvtListener(kChangeSceneProcess, m_sceneProcess);
  m_sceneProcess = nullptr;  // it holds this manager
  if (WorldScrollView* list = m_listenedView.get()) list->onItemSelected.RemoveListener(m_itemSelectedListener);
  SingletonMonoBehavior::OnDestroy();
}

void PlayerMgr::Init() { IdleWorld::Install(); }

}  // namespace Kel
