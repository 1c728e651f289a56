/*
 * Loads the player's state into members at Init and afterwards answers from those members, while
 * the setters write each stored change through to the preferences, directly or by way of SaveMgr.
 * Owned item types and new-item marks are kept as joined text; the owned ids are also parsed into
 * a list on first use, and both forms are extended together. Changes to the level, the materials,
 * the nickname and the small level are also published as events, after the new value is in place.
 */
#include "world/state/GameData.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/config/ConfigPool.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/events/GameCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "core/utils/GameUtil.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"
#include "screens/analytics/AnalysisManager.h"
#include "screens/analytics/LumeretAnalysis.h"
#include "screens/ads/GameSdkCenter.h"
#include "world/config/LevelConfig.h"
#include "world/saves/SaveMgr.h"

namespace Kel {

namespace {

eng::Prefs& Prefs() { return eng::Engine::Current().prefs(); }

// 1 (random) unless the maker's analytics adapter in the scene says otherwise.
int AskLevelRandomType() {
  GameSdkCenter* center = GameSdkCenter::Instance();
  AnalysisManager* analysis = center ? center->analysisMgr.get() : nullptr;
  return analysis ? analysis->ToggleLevelRandom(false) : 1;
}

std::string Mark(int itemId) { return std::to_string(itemId) + "|"; }

// Where the entry "<id>|" starts: at the start of the text or right after a "|".
size_t FindMark(const std::string& text, int itemId) {
  // The bars keep ids apart: in "12|2|" a plain search for "2|" would hit the end of 12, while
  // "|2|" is found at 2 and gives 3, the start of the entry for 2.
  const std::string mark = Mark(itemId);
  if (text.compare(0, mark.size(), mark) == 0) return 0;
  const size_t at = text.find("|" + mark);
  return at == std::string::npos ? std::string::npos : at + 1;
}

// Takes 64 bits so that callers can add two ints without overflow before the limits are applied.
int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void GameData::Init() {
  BaseGameData::Init();
  eng::Prefs& prefs = Prefs();
  _nickName = prefs.GetString("nickName", "");
  _aiName = prefs.GetString("aiName", "");
  _curSmallLv = prefs.GetInt("curSmallLv", 1);
  _curId = prefs.GetInt("curId", 1);
  _pic = prefs.GetString("pic", "");
  _skinId = prefs.GetString("skinId", "");
  _curSkinId = prefs.GetString("curSkinId", "0|0|0|0");
  _skinIdAd = prefs.GetString("skinIdAd", "");
  _lucky = prefs.GetInt("lucky", 0);
  _luckySkinLevel = prefs.GetInt("luckySkinLevel", 1);
  _luckyOrder = prefs.GetInt("luckyOrder", 1);
  _chestOrder = prefs.GetInt("chestOrder", 2);
  m_roundFlag = prefs.GetInt("roundFlag", 0);
  m_configId = prefs.GetInt("levelId", 0);
  // These values are set through SaveMgr, so they are read through it under the same keys.
  SaveMgr& save = SaveMgr::Instance();
  m_playerLevel = save.GetInt("playerLevel", 1);
  m_woodNum = save.GetInt("playerWoodNum", 0);
  m_stoneNum = save.GetInt("playerStoneNum", 0);
  m_itemTypeStr = save.GetString("playerItemTypeList");
  m_newItemsStr = save.GetString("playerNewItems");
}

void GameData::SetCurId(int id) {
  _curId = id;
  Prefs().SetInt("curId", id);
}

int GameData::GetMax() {
  auto levels = ConfigPool::Get<LevelConfig>();
  // Without a level table the count is 0, which GetConfigId has to allow for.
  m_max = levels ? static_cast<int>(levels->datas.size()) : 0;
  return m_max;
}

// Picks the level in table order during the first pass and at random afterwards, unless
// AskLevelRandomType gives something other than 1, which keeps the order for good. Once
// m_roundFlag is set, the random branch is used even if the current id drops back within the
// table.
int GameData::GetConfigId(bool next) {
  GetMax();
  const int cur = _curId;
  const int max = m_max;
  const int rest = max == 0 ? cur : cur % max;
  // Maps the id to 1..max, wrapping round: with 50 rows, 50 leaves rest 0 and gives 50, and 53
  // gives 3. The check for max 0 above avoids a division by zero.
  const int inOrder = rest == 0 ? max : rest;
  if (AskLevelRandomType() != 1) {
    m_configId = inOrder;
  } else if (cur <= max && m_roundFlag <= 0) {
    m_configId = inOrder;
  } else {
    if (cur > max && m_roundFlag == 0) {
      m_roundFlag = 1;  // the first pass through the table is over
      Prefs().SetInt("roundFlag", 1);
    }
    // With next false m_configId stays as it is, so asking again returns the same level; a new
    // pick is stored so that it survives a restart.
    if (next) {
      m_configId = GameUtil::RandomLevelNum(m_configId, max);
      Prefs().SetInt("levelId", m_configId);
    }
  }
  // Analytics gets the index without the base: for index 3 it sees 3, while the caller gets 10003.
  LumeretAnalysis::LevelId = m_configId;
  return m_configId + m_baseId;
}

void GameData::SetPlayerLevel(int level) {
  m_playerLevel = level;
  SaveMgr::Instance().SetInt("playerLevel", level);
  // Published last, so a handler that asks for PlayerLevel() gets the new level.
  CrossCtxEvtManager::PubEvt(PLAYER_UPGRADE_EVENT, std::any());
}

void GameData::SetWoodNumber(int count) {
  m_woodNum = count;
  SaveMgr::Instance().SetInt("playerWoodNum", count);
}

void GameData::SetStoneNumber(int count) {
  m_stoneNum = count;
  SaveMgr::Instance().SetInt("playerStoneNum", count);
}

// Splits the stored text at "_" and keeps the pieces that are whole numbers. AddPlayerMaterials
// puts "_" before each id, so "_3_12" starts with an empty piece, which is skipped, and gives 3
// and 12; a piece such as "4x" is dropped.
const std::vector<int>& GameData::OwnItemType() {
  if (!m_ownItemtypeRead) {
    m_ownItemtypeRead = true;
    m_ownItemtype.clear();
    size_t start = 0;
    // The bound includes size() so that an empty last piece is visited too; after the last piece
    // start is size() + 1 and the loop ends.
    while (start <= m_itemTypeStr.size()) {
      size_t end = m_itemTypeStr.find('_', start);
      if (end == std::string::npos) end = m_itemTypeStr.size();
      int id = 0;
      const char* first = m_itemTypeStr.data() + start;
      const char* last = m_itemTypeStr.data() + end;
      auto [ptr, ec] = std::from_chars(first, last, id);
      if (first != last && ec == std::errc() && ptr == last) m_ownItemtype.push_back(id);
      start = end + 1;
    }
  }
  return m_ownItemtype;
}

int GameData::GetPlayerMaterials(EMaterialsType matType, int itemTypeId) {
  switch (matType) {
    case EMaterialsType::KGold: return GetCurCurrency().gold;
    // An item type is owned or not, so its amount is 1 or 0, and JudgePlayerMaterials can't
    // succeed for a num above 1.
    case EMaterialsType::KItemType: {
      const auto& owned = OwnItemType();
      return std::find(owned.begin(), owned.end(), itemTypeId) != owned.end() ? 1 : 0;
    }
    case EMaterialsType::KWood: return m_woodNum;
    case EMaterialsType::KStone: return m_stoneNum;
    default: return 0;
  }
}

bool GameData::JudgePlayerMaterials(EMaterialsType matType, int num, int itemTypeId) {
  return GetPlayerMaterials(matType, itemTypeId) >= num;
}

bool GameData::JudgePlayerMaterials(const RewardItem& item) {
  return JudgePlayerMaterials(item.rewardType, item.rewardNum, item.rewardId);
}

void GameData::AddPlayerMaterials(EMaterialsType matType, int num, int itemTypeId) {
  switch (matType) {
    case EMaterialsType::KGold:
      AddCurrency(Currency{num, 0});
      break;
    case EMaterialsType::KItemType:
      // num plays no part here, and an id already owned is not added twice. The ownership check
      // also makes OwnItemType parse the stored text, so the push_back below extends a filled
      // list.
      if (itemTypeId > 0 && GetPlayerMaterials(EMaterialsType::KItemType, itemTypeId) == 0) {
        AddNewItem(itemTypeId);
        m_ownItemtype.push_back(itemTypeId);
        m_itemTypeStr += "_" + std::to_string(itemTypeId);
        SaveMgr::Instance().SaveString("playerItemTypeList", m_itemTypeStr);
      }
      break;
    case EMaterialsType::KWood:
      // A negative num takes wood away, but not below zero: 5 and -8 give 0. Stone follows the
      // same rule.
      SetWoodNumber(ClampToInt(int64_t(m_woodNum) + num));
      break;
    case EMaterialsType::KStone:
      SetStoneNumber(ClampToInt(int64_t(m_stoneNum) + num));
      break;
    default:
      break;
  }
  // Published for every call, even when nothing changed, as with an item type already owned or
  // KNone.
  CrossCtxEvtManager::PubEvt(CHANGE_MATERIALS_NUMBER, std::any(matType));
}

void GameData::AddPlayerMaterials(const RewardItem& item) {
  AddPlayerMaterials(item.rewardType, item.rewardNum, item.rewardId);
}

void GameData::AddNewItem(int itemId) {
  // Each id is marked at most once, so RemoveNewItem has a single entry to erase.
  if (itemId <= 0 || IsNewItem(itemId)) return;
  m_newItemsStr += Mark(itemId);
  SaveMgr::Instance().SaveString("playerNewItems", m_newItemsStr);
}

bool GameData::IsNewItem(int itemId) const { return FindMark(m_newItemsStr, itemId) != std::string::npos; }

void GameData::RemoveNewItem(int itemId) {
  if (itemId <= 0) return;
  const size_t at = FindMark(m_newItemsStr, itemId);
  if (at == std::string::npos) return;
  // Erases the id with its closing bar, so the rest stays well formed: "12|2|7|" without 2 is
  // "12|7|".
  m_newItemsStr.erase(at, Mark(itemId).size());
  SaveMgr::Instance().SaveString("playerNewItems", m_newItemsStr);
}

bool GameData::IsFirstRunGame() {
  // Only the presence of the key counts; the stored text is not read here.
  if (Prefs().HasKey(FIRST_RUN_GAME)) return false;
  Prefs().SetString(FIRST_RUN_GAME, "true");
  return true;
}

void GameData::RecordBeginTime() { m_beginTime = eng::Time::UtcNow(); }

// Call after RecordBeginTime: GetIntervalTime subtracts the two times, and one left unset stands
// at the clock's epoch.
void GameData::RecordOverTime() { m_overTime = eng::Time::UtcNow(); }

void GameData::SetNickName(const std::string& name) {
  _nickName = name;
  Prefs().SetString("nickName", name);
  // Goes out on the game context's bus, not the cross-context one used for level and materials;
  // the payload is a std::string, which handlers must cast to exactly.
  GameCtxEvtManager::PubEvt(NICK_NAME_CHANGE_NOTIFY, std::any(name));
}

void GameData::SetCurrSmallLv(int smallLv) {
  _curSmallLv = smallLv;
  Prefs().SetInt("curSmallLv", smallLv);
  GameCtxEvtManager::PubEvt(SLV_CHANGE_NOTIFY, std::any(smallLv));
}

// Like the setters below, changes the member and its preference together without an event. The key
// must match the one Init reads, or the value is lost at the next start.
void GameData::SetPic(const std::string& pic) {
  _pic = pic;
  Prefs().SetString("pic", pic);
}

void GameData::SetAiName(const std::string& name) {
  _aiName = name;
  Prefs().SetString("aiName", name);
}

void GameData::SetSkinId(const std::string& id) {
  _skinId = id;
  Prefs().SetString("skinId", id);
}

void GameData::SetCurSkinId(const std::string& id) {
  _curSkinId = id;
  Prefs().SetString("curSkinId", id);
}

void GameData::SetSkinIdAd(const std::string& id) {
  _skinIdAd = id;
  Prefs().SetString("skinIdAd", id);
}

void GameData::SetLucky(int value) {
  _lucky = value;
  Prefs().SetInt("lucky", value);
}

void GameData::SetLuckySkinLevel(int value) {
  _luckySkinLevel = value;
  Prefs().SetInt("luckySkinLevel", value);
}

void GameData::SetLuckyOrder(int value) {
  _luckyOrder = value;
  Prefs().SetInt("luckyOrder", value);
}

void GameData::SetChestOrder(int value) {
  _chestOrder = value;
  Prefs().SetInt("chestOrder", value);
}

void GameData::AudioEffectButton() {
  // Without a sound manager the click is simply silent.
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio("button", 1.0f, false);
}

}  // namespace Kel
