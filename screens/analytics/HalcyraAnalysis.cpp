/*
 * Passes level starts, completions and failures to the publisher's SDK and only logs the other
 * events. Init subscribes to the SDK's ready signal, and that signal raises the shared ready count
 * from which AnalysisManager works out its progress. The toggle governs the event logs, not the
 * level reports.
 */
#include "screens/analytics/HalcyraAnalysis.h"

#include "core/log/Log.h"
#include "pkg/sdk/PublisherSdk.h"
#include "screens/analytics/AnalysisManager.h"

namespace Kel {

ENG_REGISTER(HalcyraAnalysis) {}

void HalcyraAnalysis::Init() {
  eng::Ref<HalcyraAnalysis> self(this);
  // Subscribed before Initialize, so a ready signal raised during that call is not missed. The
  // listener checks its reference first, as the adapter may be gone by then.
  pkg::sdk::PublisherSdk::AddReadyListener([self] {
    if (HalcyraAnalysis* adapter = self.get()) adapter->OnHalcyraSagewellReady();
  });
  pkg::sdk::PublisherSdk::Initialize();
}

void HalcyraAnalysis::OnHalcyraSagewellReady() {
  Log::KIV("===OnHalcyraSagewellReady");
  if (m_ready) return;  // one adapter counts once
  // With this set, a second signal leaves the shared count as it is.
  m_ready = true;
  AnalysisManager::s_initCompleteCnt += 1;
}

void HalcyraAnalysis::Track(const std::string& evt) {
  if (toggle) Log::KIV("===AAA  " + evt);
}

void HalcyraAnalysis::TrackWithArgs(const std::string& evt, const Args&) {
  if (toggle) Log::KIV("===AAA  " + evt);
}

void HalcyraAnalysis::CustomEvent(const std::string& name, const Args&) {
  if (toggle) Log::KIV("=========Halcyra上报自定义事件: " + name);
}

void HalcyraAnalysis::LevelStart(int level, const Args&) {
  Log::QZ("=========Halcyra上报关卡开始  " + std::to_string(level));
  pkg::sdk::PublisherSdk::LevelStarted(level, "", "");
}

void HalcyraAnalysis::LevelComplete(int level, const Args&) {
  Log::QZ("=========Halcyra上报关卡完成  " + std::to_string(level));
  pkg::sdk::PublisherSdk::LevelCompleted(level, "", "");
}

void HalcyraAnalysis::LevelFailed(int level, const Args&) {
  Log::QZ("=========Halcyra上报关卡失败  " + std::to_string(level));
  pkg::sdk::PublisherSdk::LevelFailed(level, "", "");
}

}  // namespace Kel
