#pragma once
#include <string>

#include "screens/analytics/BaseAnalysis.h"

namespace Kel {

// Reports levels to the publisher's SDK (started, completed, failed); counts itself ready
// when the SDK says so. Other events are only logged.
class HalcyraAnalysis : public BaseAnalysis {
  ENG_TYPE(HalcyraAnalysis, BaseAnalysis)

 public:
  void Init() override;
  void OnHalcyraSagewellReady();
  void Track(const std::string& evt) override;
  void TrackWithArgs(const std::string& evt, const Args& args) override;
  void CustomEvent(const std::string& name, const Args& args) override;
  void LevelStart(int level, const Args& args) override;
  void LevelComplete(int level, const Args& args) override;
  void LevelFailed(int level, const Args& args) override;

  bool isReady() const { return m_ready; }

 private:
  bool m_ready = false;
};

}  // namespace Kel
