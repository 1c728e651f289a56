#include "ui/startup/VersionUpdateProxy.h"

#include <nlohmann/json.hpp>

#include "content/http/HttpDefaultRequest.h"
#include "content/update/ResManifest.h"
#include "content/update/UpdateCenter.h"
#include "core/data/AnalysisMgr.h"
#include "core/log/Log.h"
#include "core/paths/FileHelper.h"
#include "core/paths/PathHelper.h"
#include "engine/console/Console.h"
#include "engine/platform/Platform.h"
#include "engine/time/Engine.h"
#include "ui/constants/CmdConstant.h"
#include "ui/constants/UpdateInfo.h"
#include "ui/facade/AppFacade.h"
#include "ui/startup/RequestCore.h"

namespace Kel {

KEL_DECLARE_PROXY(VersionUpdateProxy);

namespace {

std::chrono::system_clock::time_point UtcNow() { return eng::Engine::Current().clock().UtcNow(); }

// The member as the server's own code would print it: 200 and "200" are both "200".
std::string CodeText(const nlohmann::json& code) {
  if (code.is_string()) return code.get<std::string>();
  if (code.is_number_integer()) return std::to_string(code.get<int64_t>());
  if (code.is_number_float()) {
    const double value = code.get<double>();
    if (value == static_cast<double>(static_cast<int64_t>(value))) return std::to_string(static_cast<int64_t>(value));
  }
  return code.dump();
}

// Only web addresses go to the browser: the reply comes from outside.
bool IsWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }

}  // namespace

VersionUpdateProxy::VersionUpdateProxy() : GameProxy(NAME), m_life(std::make_shared<VersionUpdateProxy*>(this)) {}

void VersionUpdateProxy::ConnectToServer() {
  m_RequestUrl = Game::UpdateInfo::VERSION_UPDATE_URL() + Game::RequestCore::REQUEST_GAMEKEY;
  Log::KIV("连接服务器" + HttpDefaultRequest::WithoutGameKey(m_RequestUrl));
  AnalysisMgr::Instance()->VersionUpdateProxy();
  const auto start = UtcNow();
  std::weak_ptr<VersionUpdateProxy*> life = m_life;
  HttpDefaultRequest().StartGet(m_RequestUrl, [life, start](const std::optional<std::string>& text,
                                                            const std::shared_ptr<Error>& error) {
    if (auto self = life.lock()) (*self)->OnReply(text, error, start);
  });
}

void VersionUpdateProxy::OnReply(const std::optional<std::string>& text, const std::shared_ptr<Error>& error,
                                 std::chrono::system_clock::time_point start) {
  const auto now = UtcNow();
  Outcome outcome = kNone;
  if (error) {
    Log::QZ("更新请求失败，直接进入游戏 - " +
            CompositeFormat("code: {0}, desc: {1}", {error->Code(), error->Description()}));
    SendNotification(Game::CmdConstant::ENTER_GAME);
    outcome = kRequestFailed;
  } else {
    outcome = HandleSuccess(text.value_or(""));
  }
  const double elapsedMs = std::chrono::duration<double, std::milli>(now - start).count();
  AnalysisMgr::Instance()->VersionUpdateProxy({{"parama", elapsedMs}, {"paramb", static_cast<int32_t>(outcome)}});
}

VersionUpdateProxy::Outcome VersionUpdateProxy::HandleSuccess(const std::string& text) {
  Log::KIV("服务器回复" + text);
  const nlohmann::json reply = nlohmann::json::parse(text, nullptr, false);
  const bool success = reply.is_object() && reply.contains("code") && CodeText(reply["code"]) == "200";
  std::optional<VersionUpdateModel> model;
  if (success) model = VersionUpdateModel::FromJson(reply);
  if (!model || !model->data()) {
    // Not a success, or a success without its version entry: the game goes on as installed.
    if (success) Log::Warn("VersionUpdateProxy: the reply carries no version data; entering the game");
    else if (!reply.is_object()) Log::Warn("VersionUpdateProxy: the reply is not JSON; entering the game");
    SendNotification(Game::CmdConstant::ENTER_GAME);
    return kBadReply;
  }
  m_VersionData = std::move(model);
  const UpdateModelData& data = *m_VersionData->data();
  const int local = LocalVersionCode();
  Outcome outcome = kNone;
  if (local < data.version()) {
    m_pkg_url = data.pkg_url().value_or("");
    if (IsWebAddress(m_pkg_url)) eng::Engine::Current().platform().OpenURL(m_pkg_url);
    else Log::Warn("VersionUpdateProxy: the package address is not a web address; not opened:", m_pkg_url);
    outcome = kServerNewer;
  } else if (local == data.version()) {
    outcome = kSameVersion;
    SendNotification(Game::CmdConstant::CHECK_UPDATE_FINISH);
  } else {
    SendNotification(Game::CmdConstant::ENTER_GAME);
    outcome = kLocalNewer;
  }
  Log::QZ("=对比当前版本与服务端版本= server " + std::to_string(data.version()) + " local " + std::to_string(local));
  return outcome;
}

int VersionUpdateProxy::LocalVersionCode() {
  ResManifest manifest;
  const std::string dataManifest = PathHelper::DataPath() + "meta.json";
  if (FileHelper::IsFileExist(dataManifest)) manifest.Parse(dataManifest);
  else manifest.Parse(PathHelper::AppContentPath() + "meta.json");
  return manifest.AppVersionCode();
}

void VersionUpdateProxy::ConnectToServerByVersion() {
  eng::Console::Info("请求更新服务器获取版本和地址");
  if (!m_VersionData || !m_VersionData->data()) {
    Log::Error("VersionUpdateProxy: no accepted version reply to update from");
    return;
  }
  meta_platform = eng::Engine::Current().platform().platform() == eng::PlatformKind::IPhonePlayer ? "iOS" : "android";
  const std::string url = m_VersionData->data()->meta_url().value_or("") + "/" + META_FEATURE + "/" + meta_platform +
                          "/meta.json";
  Log::KIV("更新地址 " + url);
  UpdateCenter::Instance().InitUpdateCheckData(url);
  UpdateCenter::Instance().StartCheckUpdate();
}

}  // namespace Kel
