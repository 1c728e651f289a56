/*
 * Fans each report out to the adapters of the list and adds the mission context to it. A mission
 * or an optional mission resets the step counter, each started step raises it, and the finish
 * calls report whatever the last start left behind. The step, VIP and optional-level values are
 * static and so shared by all managers, while the mission id belongs to the object and is backed
 * by the preferences.
 */
#include "screens/analytics/AnalysisManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"
#include "screens/analytics/LumeretAnalysis.h"

namespace Kel {

ENG_REGISTER(AnalysisManager) { b.Field("analysesList", &AnalysisManager::analysesList); }

namespace {

eng::Prefs& Prefs() { return eng::Engine::Current().prefs(); }
std::string StartTypeKey(int missionId) { return "MissionStartType_" + std::to_string(missionId); }

// Accepts exactly std::string or const char*, since any_cast does not convert. A missing key, a
// null pointer or another type gives an empty text.
std::string TextArg(const AnalysisManager::Args& args, const char* key) {
  auto it = args.find(key);
  if (it == args.end()) return {};
  if (auto* s = std::any_cast<std::string>(&it->second)) return *s;
  if (auto* s = std::any_cast<const char*>(&it->second)) return *s ? *s : "";
  return {};
}

}  // namespace

// Touches only static values: the mission fields of a live manager and the stored preferences keep
// theirs.
void AnalysisManager::ResetForTests() {
  s_initCompleteCnt = 0;
  s_miniMissionId = 1;
  s_miniMissionName = "step";
  s_vipId = 0;
  s_isVipLevel = false;
  s_levelName.clear();
  s_levelType.clear();
  LumeretAnalysis::LevelId = 0;
}

// Skips empty references and does not look at toggle; each adapter decides for itself what the
// switch means.
template <class Fn>
void AnalysisManager::ForEach(Fn fn) {
  const auto adapters = analysesList;  // an adapter may change the list
  for (const auto& adapter : adapters)
    if (BaseAnalysis* a = adapter.get()) fn(*a);
}

void AnalysisManager::Init() {
  ForEach([](BaseAnalysis& a) { a.Init(); });
}

float AnalysisManager::InitProgress() const {
  // Counts only references that still point to an adapter. With two present and one ready the
  // result is 1 / 2 = 0.5, which needs the casts to float, as integer division would give 0.
  const auto present = std::count_if(analysesList.begin(), analysesList.end(), [](const auto& a) { return a.get(); });
  if (present == 0) return 1.0f;
  return static_cast<float>(s_initCompleteCnt) / static_cast<float>(present);
}

void AnalysisManager::TrackEvt(const std::string& evt) {
  ForEach([&](BaseAnalysis& a) { a.Track(evt); });
}
void AnalysisManager::TrackWithArgs(const std::string& evt, const Args& args) {
  ForEach([&](BaseAnalysis& a) { a.TrackWithArgs(evt, args); });
}
void AnalysisManager::LevelStart(int level, const Args& args) {
  ForEach([&](BaseAnalysis& a) { a.LevelStart(level, args); });
}
void AnalysisManager::LevelComplete(int level, const Args& args) {
  ForEach([&](BaseAnalysis& a) { a.LevelComplete(level, args); });
}
void AnalysisManager::LevelFailed(int level, const Args& args) {
  ForEach([&](BaseAnalysis& a) { a.LevelFailed(level, args); });
}
void AnalysisManager::RewardVideoEnd(const Args& args) {
  ForEach([&](BaseAnalysis& a) { a.RewardVideoEnd(args); });
}
void AnalysisManager::CustomEvent(const std::string& name, const Args& args) {
  ForEach([&](BaseAnalysis& a) { a.CustomEvent(name, args); });
}
void AnalysisManager::TkUser(const std::string&, const Args&) {}

void AnalysisManager::RecordToLumeret(const std::string& className, EnumSameClassType sameCalssType,
                                      const Args& args) {
  ForEach([&](BaseAnalysis& a) {
    if (dynamic_cast<LumeretAnalysis*>(&a)) a.RecordToLumeret(className, sameCalssType, args);
  });
}

int AnalysisManager::ToggleLevelRandom(bool) {
  // Walks from the back so that the last matching adapter wins; an empty reference fails the cast
  // and is passed over. The fallback 1 equals LevelRandomType::kRandom.
  for (auto it = analysesList.rbegin(); it != analysesList.rend(); ++it)
    if (auto* lumeret = dynamic_cast<LumeretAnalysis*>(it->get())) return static_cast<int>(lumeret->IsRandomLevel);
  return 1;
}

int AnalysisManager::MissionId() {
  // Reads the preference while the cached id is 0 or less, so a new run picks up the mission of
  // the previous one.
  if (m_missionId <= 0) m_missionId = Prefs().GetInt(MISSION_KEY, 0);
  return m_missionId;
}

void AnalysisManager::StartMission(int missionId, const Args& args) {
  m_missionId = missionId;
  // The type and name are kept because finishing or failing the mission reports them again without
  // arguments from the caller.
  m_missionStartedType = TextArg(args, "missionStartedType");
  m_missionName = TextArg(args, "missionName");
  Prefs().SetInt(MISSION_KEY, missionId);
  // Starting from 0 makes the first StartMiniLevel report step 1.
  s_miniMissionId = 0;
  _miniMissionIdMax = 0;
  _miniMissionStartType.clear();
  LevelStart(missionId, args);
  // Written after the reports, so an adapter that asks for the start type during LevelStart still
  // gets "new" on a first start. The key holds the id, as in MissionStartType_7 for mission 7.
  Prefs().SetInt(StartTypeKey(missionId), 1);
}

std::string AnalysisManager::GetMissionStartType(int missionId) const {
  return Prefs().GetInt(StartTypeKey(missionId), 0) == 1 ? "retry" : "new";
}

// The balance is read at the time of the call, so it shows the gold at the end of the mission, not
// at its start.
AnalysisManager::Args AnalysisManager::MissionArgs() const {
  return Args{{"missionStartedType", m_missionStartedType},
              {"balance", GetGoldNum()},
              {"missionName", m_missionName},
              {"missionType", std::string("regular")}};
}

void AnalysisManager::FinishMission() { LevelComplete(MissionId(), MissionArgs()); }

void AnalysisManager::FailMission() { LevelFailed(m_missionId, MissionArgs()); }

int AnalysisManager::GetGoldNum() {
  const std::string text = Prefs().GetString("curCurrency", "");
  if (text.empty()) return 0;
  // With exceptions switched off, broken text comes back as a discarded value and counts as 0
  // gold. {"gold": 50} gives 50, while "50" in quotes or 50.5 gives 0.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return 0;
  auto gold = json.find("gold");
  return gold != json.end() && gold->is_number_integer() ? gold->get<int>() : 0;
}

// The balance is an any because its type differs: the start events pass an int, the completion
// events a string. A reader has to cast to the matching type.
AnalysisManager::Args AnalysisManager::MiniArgs(std::any balance) const {
  return Args{{"missionID", m_missionId},
              {"miniMissionID", s_miniMissionId},
              {"miniMissionName", s_miniMissionName},
              {"balance", std::move(balance)},
              {"miniMissionStartedType", _miniMissionStartType}};
}

void AnalysisManager::MiniStarted(const char* event, int id, const std::string& name, int gold) {
  s_miniMissionId = id;
  s_miniMissionName = name;
  // A step below the highest one started is a replay. After steps 1, 2 and 3 the highest is 3;
  // BackMiniLevel takes the id from 3 to 1, the next start makes it 2, and 2 < 3 gives "replay".
  _miniMissionStartType = id < _miniMissionIdMax ? "replay" : "new";
  CustomEvent(event, MiniArgs(gold));
}

void AnalysisManager::StartMiniLevel(const std::string& name) {
  const int gold = GetGoldNum();
  s_miniMissionId += 1;
  Log::KIV("StartMiniLevel MiniMissionId: ", s_miniMissionId);
  const int id = s_miniMissionId;
  StartMiniLevel(id, name, gold);
  // Raised only after the start was reported, so the comparison uses the steps before this one.
  // During a VIP level the id and this maximum still advance; only the event is held back.
  _miniMissionIdMax = std::max(_miniMissionIdMax, id);
}

// Takes the id as given and leaves the highest started step alone, unlike the overload that counts
// by itself.
void AnalysisManager::StartMiniLevel(int id, const std::string& name, int gold) {
  if (s_isVipLevel) return;
  MiniStarted("miniLevelStarted", id, name, gold);
}

void AnalysisManager::FinishMiniLevel() {
  if (s_isVipLevel) return;
  CustomEvent("miniLevelCompleted", MiniArgs(std::to_string(GetGoldNum())));
}

AnalysisManager::Args AnalysisManager::OptionalArgs() const {
  return Args{{"lastMissionID", m_missionId}, {"optionalLevelName", s_levelName}, {"optionalLevelType", s_levelType}};
}

void AnalysisManager::OptionalMissionStarted(const std::string& levelType, const std::string& levelName) {
  s_levelType = levelType;
  s_levelName = levelName;
  // Optional missions share the step counters with regular ones, so they begin again from 0 here
  // too.
  s_miniMissionId = 0;
  _miniMissionIdMax = 0;
  _miniMissionStartType.clear();
  // Called for its side effect: it loads the stored id into m_missionId, which OptionalArgs reads
  // directly.
  MissionId();
  CustomEvent("optionalMissionStarted", OptionalArgs());
}

void AnalysisManager::OptionalLevelCompleted() {
  MissionId();
  CustomEvent("optionalLevelCompleted", OptionalArgs());
}

// Counts steps like StartMiniLevel but sends its own event name and does not consult the VIP flag.
void AnalysisManager::OptionalStartMiniLevel(const std::string& name) {
  const int gold = GetGoldNum();
  s_miniMissionId += 1;
  Log::KIV("optionalStartMiniLevel MiniMissionId: ", s_miniMissionId);
  const int id = s_miniMissionId;
  MiniStarted("optionalMiniLevelStarted", id, name, gold);
  _miniMissionIdMax = std::max(_miniMissionIdMax, id);
}

void AnalysisManager::OptionalFinishMiniLevel() {
  CustomEvent("optionalMiniLevelCompleted", MiniArgs(std::to_string(GetGoldNum())));
}

void AnalysisManager::StartVIP(int vipId) {
  // Silences the regular mini level events until FinishVIP clears the flag.
  s_isVipLevel = true;
  s_vipId = vipId;
  MissionId();
  CustomEvent("VIPLevelStarted", Args{{"lastMissionID", m_missionId}});
}

void AnalysisManager::FinishVIP() {
  s_isVipLevel = false;
  MissionId();
  CustomEvent("VIPLevelCompleted", Args{{"lastMissionID", m_missionId}});
}

}  // namespace Kel
