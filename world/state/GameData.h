#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/BaseGameData.h"
#include "core/singleton/Singleton.h"
#include "world/state/EMaterialsType.h"
#include "world/state/RewardItem.h"

namespace Kel {

// The player's state of this game on top of the base record: the level ids, the player
// level, the idle world's materials (wood, stone, owned item types, new-item marks) and
// small preferences. Every change is written at once to the local preferences, some also
// mirrored in the save store's dictionaries.
class GameData : public BaseGameData, public Singleton<GameData> {
 public:
  static constexpr const char* NICK_NAME_CHANGE_NOTIFY = "nickNameChangeNotify";
  static constexpr const char* POINTER_VAL_CHANGE_NOTIFY = "arcMoveDegress";
  static constexpr const char* DEFAULT_NAME = "YOU";
  static constexpr const char* PLAYER_UPGRADE_EVENT = "PlayerUpgradeEnvet";
  static constexpr const char* CHANGE_MATERIALS_NUMBER = "ChangMaterialsNumber";

  // The one instance, made and initialised on first use.
  static GameData& Instance() { return Singleton<GameData>::Instance(); }

  const std::string FIRST_RUN_GAME = "firstRunGame";

  bool IsStarted() const { return m_isStarted; }
  void SetIsStarted(bool started) { m_isStarted = started; }

  void SetCurId(int id);
  int GetCurId() const { return _curId; }
  // The number of rows of the level table, read now.
  int GetMax();
  // The level row id to play: 10000 + a 1-based index of the level table.
  int GetConfigId(bool next);

  int PlayerLevel() const { return m_playerLevel; }
  // Stored, and "PlayerUpgradeEnvet" published on the cross-context bus.
  void SetPlayerLevel(int level);
  int WoodNumber() const { return m_woodNum; }
  void SetWoodNumber(int count);
  int StoneNumber() const { return m_stoneNum; }
  void SetStoneNumber(int count);
  // The owned item-type ids, read from their stored text on first use.
  const std::vector<int>& OwnItemType();

  int GetPlayerMaterials(EMaterialsType matType, int itemTypeId);
  bool JudgePlayerMaterials(EMaterialsType matType, int num, int itemTypeId);
  bool JudgePlayerMaterials(const RewardItem& item);
  // Adds to the material (wood and stone never below 0, never past the 32-bit range), then
  // publishes "ChangMaterialsNumber" with the kind on the cross-context bus.
  void AddPlayerMaterials(EMaterialsType matType, int num, int itemTypeId);
  void AddPlayerMaterials(const RewardItem& item);

  void AddNewItem(int itemId);
  bool IsNewItem(int itemId) const;
  void RemoveNewItem(int itemId);

  // True once: the first call of a fresh install.
  bool IsFirstRunGame();
  void RecordBeginTime();
  void RecordOverTime();
  std::chrono::system_clock::duration GetIntervalTime() const { return m_overTime - m_beginTime; }

  void SetNickName(const std::string& name);
  const std::string& GetNickName() const { return _nickName; }
  void SetCurrSmallLv(int smallLv);
  int GetCurrSmallLv() const { return _curSmallLv; }
  void SetPic(const std::string& pic);
  const std::string& GetPic() const { return _pic; }
  void SetAiName(const std::string& name);
  const std::string& GetAiName() const { return _aiName; }
  void SetSkinId(const std::string& id);
  const std::string& GetSkinId() const { return _skinId; }
  void SetCurSkinId(const std::string& id);
  const std::string& GetCurSkinId() const { return _curSkinId; }
  void SetSkinIdAd(const std::string& id);
  const std::string& GetSkinIdAd() const { return _skinIdAd; }
  void SetLucky(int value);
  int GetLucky() const { return _lucky; }
  void SetLuckySkinLevel(int value);
  int GetLuckySkinLevel() const { return _luckySkinLevel; }
  void SetLuckyOrder(int value);
  int GetLuckyOrder() const { return _luckyOrder; }
  void SetChestOrder(int value);
  int GetChestOrder() const { return _chestOrder; }
  void SetCurrentWin(int value) { _currentObtain = value; }
  int GetCurrentWin() const { return _currentObtain; }

  // The button click, as a one-shot effect.
  void AudioEffectButton();

  const std::string& itemTypeText() const { return m_itemTypeStr; }
  const std::string& newItemsText() const { return m_newItemsStr; }
  int configId() const { return m_configId; }
  int roundFlag() const { return m_roundFlag; }

 protected:
  void Init() override;

 private:
  friend class Singleton<GameData>;
  GameData() = default;

  bool m_isStarted = false;
  std::chrono::system_clock::time_point m_beginTime;
  std::chrono::system_clock::time_point m_overTime;
  int m_baseId = 10000;
  int m_playerLevel = 1;
  int m_roundFlag = 0;
  int m_configId = 0;
  int m_woodNum = 0;
  int m_stoneNum = 0;
  std::vector<int> m_ownItemtype;
  bool m_ownItemtypeRead = false;
  std::string m_itemTypeStr;
  std::string m_newItemsStr;
  std::string _pic;
  std::string _nickName;
  std::string _aiName;
  int _currentObtain = 0;
  int _curSmallLv = 1;
  int _curId = 1;
  int m_max = 0;
  std::string _skinId;
  std::string _curSkinId;
  std::string _skinIdAd;
  int _lucky = 0;
  int _luckySkinLevel = 1;
  int _luckyOrder = 1;
  int _chestOrder = 2;
};

}  // namespace Kel
