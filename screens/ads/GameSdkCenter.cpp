/*
 * Registers both manager references by name and initialises analytics before ads, skipping a
 * reference that is empty.
 */
#include "screens/ads/GameSdkCenter.h"

namespace Kel {

ENG_REGISTER(GameSdkCenter) {
  b.Field("analysisMgr", &GameSdkCenter::analysisMgr).Field("adMgr", &GameSdkCenter::adMgr);
}

void GameSdkCenter::Init() {
  if (AnalysisManager* analysis = analysisMgr.get()) analysis->Init();
  if (AdManager* ads = adMgr.get()) ads->Init();
}

}  // namespace Kel
