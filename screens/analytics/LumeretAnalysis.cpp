/*
 * Builds records of text parameters under an action id and a module id and hands them to the
 * analysis recorder. The static reports share a few helpers that fill the common fields, and each
 * adds its own before sending. LevelId is shared state: once it is above 0 it replaces the level
 * number in the parame field of the login, level and ad reward reports.
 */
#include "screens/analytics/LumeretAnalysis.h"

#include "core/data/AnalysisRecord.h"
#include "core/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"
#include "screens/analytics/AnalysisManager.h"

namespace Kel {

ENG_REGISTER(LumeretAnalysis) { b.Field("IsRandomLevel", &LumeretAnalysis::IsRandomLevel); }

namespace {

// Without a recorder instance the record is dropped silently, so the reports may be called at any
// time.
void Send(const AnalysisRecord& record) {
  if (AnalysisMgr* recorder = AnalysisMgr::Instance()) recorder->SendDataToServer(record);
}

AnalysisRecord Ids(const char* actionId, const char* moduleId) {
  AnalysisRecord record;
  record.Set("actionId", actionId);
  record.Set("moduleId", moduleId);
  return record;
}

// With LevelId 12 and bigLv 3 the text is "12"; with LevelId still 0 it is "3".
std::string LevelText(int bigLv) { return std::to_string(LumeretAnalysis::LevelId > 0 ? LumeretAnalysis::LevelId : bigLv); }

// Fills parama and paramb with the big and small level; callers add paramc to parame as their
// action needs.
AnalysisRecord LevelRecord(const char* actionId, const char* moduleId, int bigLv, int smaLv) {
  AnalysisRecord record = Ids(actionId, moduleId);
  record.Set("parama", std::to_string(bigLv));
  record.Set("paramb", std::to_string(smaLv));
  return record;
}

// Shared by both ad-finished reports, which differ only in the action id. Here parame carries the
// button type, not the level text as in the other ad reports.
void AdDone(const char* actionId, int bigLv, int smaLv, const std::string& pageType, const std::string& btnType) {
  Log::Info("插屏广告 " + pageType + "播放结束");
  AnalysisRecord record = LevelRecord(actionId, "2000", bigLv, smaLv);
  record.Set("paramc", "1");
  record.Set("paramd", pageType);
  record.Set("parame", btnType);
  Send(record);
}

}  // namespace

// Has no ready signal to wait for, so it counts itself at once. Each call adds one, so it should
// run once per adapter to keep the progress at or below 1.
void LumeretAnalysis::Init() { AnalysisManager::s_initCompleteCnt += 1; }

void LumeretAnalysis::RecordToLumeret(const std::string& className, EnumSameClassType sameCalssType,
                                      const Args& args) {
  // Both conditions guard only this path; the static reports below have no adapter and so no
  // toggle to ask.
  if (!toggle || !eng::Engine::Current().platform().isMobilePlatform()) return;
  if (AnalysisMgr* recorder = AnalysisMgr::Instance()) recorder->RecordDataToServer(className, sameCalssType, args);
}

void LumeretAnalysis::LoginInit() { Send(Ids("1005", "1000")); }

void LumeretAnalysis::LoginClick(int bigLv, int smaLv) {
  AnalysisRecord record = LevelRecord("1006", "1000", bigLv, smaLv);
  record.Set("parame", LevelText(bigLv));
  Send(record);
}

void LumeretAnalysis::StartLevel(int bigLv, int smaLv) {
  AnalysisRecord record = LevelRecord("30001", "30000", bigLv, smaLv);
  record.Set("paramc", "1");
  record.Set("parame", LevelText(bigLv));
  Send(record);
}

void LumeretAnalysis::FinishLevel(int bigLv, int smaLv, int success) {
  AnalysisRecord record = LevelRecord("30002", "30000", bigLv, smaLv);
  // The caller's number goes out unchanged as text, in the field where StartLevel puts a fixed
  // "1".
  record.Set("paramc", std::to_string(success));
  record.Set("parame", LevelText(bigLv));
  Send(record);
}

// The button type is accepted but not recorded; AdRewardClick is the report that includes it.
void LumeretAnalysis::AdRewardIn(int bigLv, int smaLv, const std::string& pageType, const std::string&) {
  AnalysisRecord record = LevelRecord("2001", "2000", bigLv, smaLv);
  record.Set("paramd", pageType);
  record.Set("parame", LevelText(bigLv));
  Send(record);
}

void LumeretAnalysis::AdRewardClick(int bigLv, int smaLv, const std::string& pageType, const std::string& btnType) {
  AnalysisRecord record = LevelRecord("2002", "2000", bigLv, smaLv);
  // Page and button share one field: page "shop" and button "ok" give "shop-ok".
  record.Set("paramd", pageType + "-" + btnType);
  record.Set("parame", LevelText(bigLv));
  Send(record);
}

void LumeretAnalysis::KMBRewardAdDone(int bigLv, int smaLv, const std::string& pageType, const std::string& btnType) {
  AdDone("2004", bigLv, smaLv, pageType, btnType);
}

void LumeretAnalysis::KMBInterstitialAdDone(int bigLv, int smaLv, const std::string& pageType,
                                            const std::string& btnType) {
  AdDone("2005", bigLv, smaLv, pageType, btnType);
}

// Not tied to a level, so parama to paramd hold the system, wall, floor and interior numbers
// instead.
void LumeretAnalysis::InMinorSystem(int systemID, int wall, int floor, int interior) {
  AnalysisRecord record = Ids("6001", "6000");
  record.Set("parama", std::to_string(systemID));
  record.Set("paramb", std::to_string(wall));
  record.Set("paramc", std::to_string(floor));
  record.Set("paramd", std::to_string(interior));
  Send(record);
}

}  // namespace Kel
