#include "world/level/LevelMgr.h"

#include <chrono>

#include "pkg/savefile/SaveFiles.h"
#include "engine/time/Time.h"
#include "world/actors/BuildingMgr.h"
#include "world/players/PlayerMgr.h"
#include "world/plots/PlotAreaMgr.h"

namespace Kel {

ENG_REGISTER(LevelMgr) { LevelMgr::DescribeFields(b); }

void LevelMgr::DescribeFields(eng::TypeBuilder<LevelMgr>& b) {
  b.Field("isShowStatelog", &LevelMgr::isShowStatelog).Field("saveTimeSpace", &LevelMgr::saveTimeSpace);
}

void LevelMgr::Start() {
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Begin();
  if (BuildingMgr* buildings = BuildingMgr::Instance()) buildings->Begin();
  if (PlayerMgr* players = PlayerMgr::Instance()) players->Begin();
}

void LevelMgr::Update() {
  m_curTime += eng::Time::deltaTime();
  if (m_curTime >= saveTimeSpace) SaveData();
}

void LevelMgr::OnApplicationFocus(bool /*focused*/) { SaveData(); }
void LevelMgr::OnApplicationQuit() { SaveData(); }

void LevelMgr::SaveData() {
  m_curTime = 0;
  pkg::savefile::SaveFile::Batch batch(pkg::savefile::SaveFiles::Default());
  if (PlayerMgr* players = PlayerMgr::Instance()) players->Save();
  if (BuildingMgr* buildings = BuildingMgr::Instance()) buildings->Save();
  if (PlotAreaMgr* plots = PlotAreaMgr::Instance()) plots->Save();
}

double LevelMgr::GetCurTime() const {
  const auto since = eng::Time::UtcNow().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace Kel
