#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "screens/analytics/BaseAnalysis.h"

namespace Kel {

// The one place the game reports to: every report goes to each analytics adapter of the
// list (set in the scene), and the mission bookkeeping is kept here: the mission id, whether
// a mission is played anew or again, and its sub-steps (mini missions).
class AnalysisManager : public eng::Behaviour {
  ENG_TYPE(AnalysisManager, eng::Behaviour)

 public:
  using Args = BaseAnalysis::Args;
  static constexpr const char* MISSION_KEY = "sla_mission_id";

  std::vector<eng::Ref<BaseAnalysis>> analysesList;

  // Adapters that reported ready; it only grows.
  static inline int s_initCompleteCnt = 0;
  static inline int s_miniMissionId = 1;
  static inline std::string s_miniMissionName = "step";
  static inline int s_vipId = 0;
  static inline bool s_isVipLevel = false;
  static inline std::string s_levelName;
  static inline std::string s_levelType;
  // The class-wide values back at their start.
  static void ResetForTests();

  void Init();
  // Ready adapters over adapters; an empty list counts as ready.
  float InitProgress() const;

  void TrackEvt(const std::string& evt);
  void TrackWithArgs(const std::string& evt, const Args& args);
  void LevelStart(int level, const Args& args);
  void LevelComplete(int level, const Args& args);
  void LevelFailed(int level, const Args& args);
  void RewardVideoEnd(const Args& args);
  void CustomEvent(const std::string& name, const Args& args);
  void TkUser(const std::string& method, const Args& args);
  // Only to the maker's own adapters.
  void RecordToLumeret(const std::string& className, EnumSameClassType sameCalssType, const Args& args);
  // The level-random setting of the last maker adapter in the list, 1 without one.
  int ToggleLevelRandom(bool toggle);

  int MissionId();
  int LastMissionId() { return MissionId(); }
  int MiniMissionId() const { return s_miniMissionId; }
  void SetMiniMissionId(int id) { s_miniMissionId = id; }
  const std::string& MiniMissionName() const { return s_miniMissionName; }
  int VipId() const { return s_vipId; }

  void StartMission(int missionId, const Args& args);
  // "retry" once the mission has been started before (also in an earlier run), else "new".
  std::string GetMissionStartType(int missionId) const;
  void FinishMission();
  void FailMission();
  // The gold of the stored currency, 0 without one.
  static int GetGoldNum();

  void StartMiniLevel(const std::string& name);
  void StartMiniLevel(int id, const std::string& name, int gold);
  void FinishMiniLevel();
  void BackMiniLevel() { s_miniMissionId -= 2; }
  void OptionalMissionStarted(const std::string& levelType, const std::string& levelName);
  void OptionalLevelCompleted();
  void OptionalStartMiniLevel(const std::string& name);
  void OptionalFinishMiniLevel();
  void StartVIP(int vipId);
  void FinishVIP();

  const std::string& missionStartedType() const { return m_missionStartedType; }
  const std::string& missionName() const { return m_missionName; }
  const std::string& miniMissionStartType() const { return _miniMissionStartType; }

 private:
  template <class Fn>
  void ForEach(Fn fn);
  Args MissionArgs() const;
  Args MiniArgs(std::any balance) const;
  Args OptionalArgs() const;
  void MiniStarted(const char* event, int id, const std::string& name, int gold);

  int m_missionId = 0;
  std::string m_missionStartedType;
  std::string m_missionName;
  int _miniMissionIdMax = 0;
  std::string _miniMissionStartType;
};

}  // namespace Kel
