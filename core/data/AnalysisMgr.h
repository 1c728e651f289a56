#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/data/AnalysisRecord.h"
#include "core/data/EnumSameClassType.h"
#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"

namespace Kel {

// Builds analysis records for the maker's server from moments of the start-up and update
// flow. Nothing is sent: SendDataToServer hands the record only to recordObserver.
class AnalysisMgr : public SingletonMonoBehaviorAutoCreateNoDestroy<AnalysisMgr> {
  ENG_TYPE(AnalysisMgr, eng::Behaviour)

 public:
  static constexpr const char* SET_ANALYSIS_HTTP = "SetAnalysisHttp";
  // Parameter values by key ("parama"...): texts, numbers or booleans; an empty any is null.
  using Args = std::map<std::string, std::any, std::less<>>;

  // Listens once to "SetAnalysisHttp" on the cross-context bus, however often called.
  void AddEvtListenerEvent();
  // The payload, a text, becomes the endpoint address.
  void SetAnalysisHttp(const std::any& data);
  const std::string& analysisHttp() const { return m_analysisHttp; }

  // Ids from the class and kind ("LevelMediator", kOne -> 30001 / 30000), then "parama" to
  // "paramd" of args that are not null, as text.
  void RecordDataToServer(std::string_view className, EnumSameClassType sameCalssType, const Args& args = {});
  void EnterGameCommand(const Args& args = {});
  void UpdateBaseMediator(const Args& args = {});
  void VersionUpdateProxy(const Args& args = {});
  void StartChallenge(const std::string& actionId, const std::string& status, int level, int smallLevel);
  void AnalysisServerData(const std::string& moduleId, const std::string& actionId, const std::string& parama = "",
                          const std::string& paramb = "", const std::string& paramc = "",
                          const std::string& paramd = "", const std::string& parame = "",
                          const std::string& paramf = "");
  // Sends nothing (no transport in this program).
  void SendDataToServer(const AnalysisRecord& record);

  // Sees every record handed to SendDataToServer (analytics adapters, tests).
  std::function<void(const AnalysisRecord&)> recordObserver;

  void OnDestroy() override;

 private:
  // "{0}" of a value: nothing for null or a kind that has no text.
  static std::optional<std::string> ValueText(const std::any& value);

  std::string m_analysisHttp;
};

}  // namespace Kel
