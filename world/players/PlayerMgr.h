#pragma once
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "core/events/BusCallback.h"
#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/math/Vector2Int.h"
#include "engine/object/Ref.h"
#include "world/saves/AllPlayerData.h"

namespace eng {
class GameObject;
class Transform;
}

namespace Kel {

class AreaItem;
class House;
class Player;
class WorldScrollView;

// Every toy the player has made: its saved record under "IdlePlayersKey" and its worker in
// the idle world, on the map or in the world list. Hands out worker ids, builds each
// worker's look from its record, lets the player drag workers between the list and the map
// and finds them jobs through the plots.
class PlayerMgr : public SingletonMonoBehavior<PlayerMgr> {
  ENG_TYPE(PlayerMgr, eng::Behaviour)

 public:
  static constexpr const char* SHELL_BUNDLE = "Role";
  static constexpr const char* SHELL_NAME = "Player2";
  static constexpr const char* MODEL_BUNDLE = "Character";
  static constexpr float LIST_SCREEN_HEIGHT = 210;  // pixels at the bottom that hold the world list

  eng::Ref<WorldScrollView> scrollView;

  // Once: listens for scene changes and the list, reads the records and makes the workers.
  void Begin();
  void Save();
  bool IsBegan() const { return m_isBegan; }
  void SetIsBegan(bool value) { m_isBegan = value; }

  // The id the next toy will get.
  int NextPlayerId();
  // Gives the record the next id, keeps and saves it, and puts its worker into the list.
  void AddPlayerData(const std::shared_ptr<PlayerData>& playerData);
  std::vector<std::shared_ptr<PlayerData>> GetAllPlayerDatas();
  // An active copy of the worker of the record, or null when it cannot be built.
  Player* PlayerObject(const std::shared_ptr<PlayerData>& playerData);
  Player* RandomPlayerInMap() const;
  AreaItem* FindWorkTargetAreaItem(Player* player);
  std::vector<eng::Vector2Int> FindWorkPathToReachAround(Player* player, const eng::Vector2Int& index);
  // True when the worker stood on a blocked cell and was moved to the nearest free one.
  bool FixPlayerPosition(Player* player);
  void OnItemSelected(eng::Transform* tf);
  // Sends the worker nearest the house, among those not building, to a free-sided cell of it.
  void FindPlayerGoToBuiltHouse(House* house);

  const std::vector<eng::Ref<Player>>& playersOnMap() const { return _lstPlayers; }
  Player* selectPlayer() const;

  void Update() override;
  void OnDestroy() override;

  static void DescribeFields(eng::TypeBuilder<PlayerMgr>& b);

 protected:
  // Installs the idle world with the scene-state controller.
  void Init() override;

 private:
  std::shared_ptr<AllPlayerData>& Data();
  void InitPlayers();
  eng::GameObject* CreatePlayer(const PlayerData& record);
  eng::GameObject* TemplateHolder();
  void DragPlayer();
  void PickUp(Player* player);
  void PutDown(Player* player);
  void ChgSceneProcess(const std::any& payload);
  void OpenGuideFinger();
  void CloseGuideFinger();

  std::map<int, eng::Ref<eng::GameObject>> _dicTempletes;
  std::vector<eng::Ref<Player>> _lstPlayers;
  std::shared_ptr<AllPlayerData> _allData;
  bool _isOpenGuide = false;
  eng::Ref<Player> _selectPlayer;
  std::vector<Player*> _sortPlayers;
  bool m_isBegan = false;
  eng::Ref<eng::GameObject> m_templateHolder;
  ObjEvtCallback m_sceneProcess;
  int m_itemSelectedListener = 0;
  eng::Ref<WorldScrollView> m_listenedView;
};

}  // namespace Kel
