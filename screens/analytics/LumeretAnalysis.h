#pragma once
#include <string>

#include "screens/analytics/BaseAnalysis.h"
#include "screens/analytics/LevelRandomType.h"

namespace Kel {

// The maker's own reporter: it builds records for the maker's analysis recorder, which
// sends nothing. Ready at once.
class LumeretAnalysis : public BaseAnalysis {
  ENG_TYPE(LumeretAnalysis, BaseAnalysis)

 public:
  // The level index the game chose last (the level choice writes it).
  static inline int LevelId = 0;
  // Set in the scene: whether levels past the table come at random.
  LevelRandomType IsRandomLevel = LevelRandomType::kRandom;

  void Init() override;
  // To the analysis recorder, when switched on and on a phone.
  void RecordToLumeret(const std::string& className, EnumSameClassType sameCalssType, const Args& args) override;

  static void LoginInit();
  static void LoginClick(int bigLv, int smaLv);
  static void StartLevel(int bigLv, int smaLv);
  static void FinishLevel(int bigLv, int smaLv, int success);
  static void AdRewardIn(int bigLv, int smaLv, const std::string& pageType, const std::string& btnType);
  static void AdRewardClick(int bigLv, int smaLv, const std::string& pageType, const std::string& btnType);
  static void KMBRewardAdDone(int bigLv, int smaLv, const std::string& pageType, const std::string& btnType);
  static void KMBInterstitialAdDone(int bigLv, int smaLv, const std::string& pageType, const std::string& btnType);
  static void InMinorSystem(int systemID, int wall, int floor, int interior);
};

}  // namespace Kel
