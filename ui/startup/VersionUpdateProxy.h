#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/data/VersionUpdateModel.h"
#include "core/paths/Error.h"
#include "ui/facade/GameProxy.h"

namespace Kel {

// The application version check: compares the installed content's version code with the
// server's and sends the player to a newer package, starts the content update on the same
// version, or enters the game. Outcomes, reported to the analysis reporter as "paramb":
// 1 newer package on the server, 2 same version (update started), 3 installed is newer,
// 4 the reply is not a success (also a reply that does not parse), 5 the request failed.
class VersionUpdateProxy : public GameProxy {
 public:
  static constexpr const char* NAME = "VersionUpdateProxy";
  static constexpr const char* META_FEATURE = "feature_r0";

  enum Outcome { kNone = 0, kServerNewer = 1, kSameVersion = 2, kLocalNewer = 3, kBadReply = 4, kRequestFailed = 5 };

  VersionUpdateProxy();

  // The version request to the maker's server; the answer arrives on the main thread.
  void ConnectToServer();
  // The content update of the last accepted reply (after a same-version answer).
  void ConnectToServerByVersion();

  const std::optional<VersionUpdateModel>& VersionData() const { return m_VersionData; }
  const std::string& RequestUrl() const { return m_RequestUrl; }
  const std::string& PkgUrl() const { return m_pkg_url; }
  const std::string& MetaPlatform() const { return meta_platform; }

  // The installed content's version code: the data folder's manifest, else the packaged one.
  static int LocalVersionCode();

 private:
  void OnReply(const std::optional<std::string>& text, const std::shared_ptr<Error>& error,
               std::chrono::system_clock::time_point start);
  Outcome HandleSuccess(const std::string& text);

  std::string m_RequestUrl;
  std::optional<VersionUpdateModel> m_VersionData;
  std::string m_pkg_url;
  std::string meta_platform;
  // Replies hold a weak copy: an answer arriving after the proxy is gone does nothing.
  std::shared_ptr<VersionUpdateProxy*> m_life;
};

}  // namespace Kel
