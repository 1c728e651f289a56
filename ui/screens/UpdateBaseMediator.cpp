#include "ui/screens/UpdateBaseMediator.h"

#include <charconv>
#include <cmath>

#include "content/update/UpdateCenter.h"
#include "content/update/UpdateDataEntity.h"
#include "core/data/AnalysisMgr.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/console/Console.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/constants/CmdConstant.h"
#include "ui/facade/Facade.h"
#include "ui/page/UIInfo.h"
#include "ui/page/UIManager.h"
#include "ui/view/UIRoot2d.h"

namespace Kel {
namespace {

using Game::CmdConstant;

std::chrono::system_clock::time_point UtcNow() { return eng::Engine::Current().clock().UtcNow(); }

bool ParseFloat(std::string_view text, float& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

}  // namespace

void UpdateBaseMediator::BaseBindUIEvent(eng::Image* img_fr_light, eng::Text* txt_jd,
                                         std::shared_ptr<UIInfo> loginView, std::shared_ptr<UIInfo> upfailView) {
  m_startTime = UtcNow();
  m_img_fr_light = eng::Ref<eng::Image>(img_fr_light);
  m_txt_jd = eng::Ref<eng::Text>(txt_jd);
  s_loginView = std::move(loginView);
  s_upfailView = std::move(upfailView);
  SetFrameActive(false);
  if (m_bound) return;
  m_bound = true;
  CrossCtxEvtManager::AddEvtListener(CmdConstant::CHECK_UPDATE_FINISH, {this, &UpdateBaseMediator::CheckUpdateFinish});
  CrossCtxEvtManager::AddEvtListener(CmdConstant::META_DOWNLOAD_FINISH, {this, &UpdateBaseMediator::MetaDownloadFinish});
  CrossCtxEvtManager::AddEvtListener(CmdConstant::DOWNLOAD_SINGLE_PROGRESS,
                                     {this, &UpdateBaseMediator::DonwloadCntProcess});
  CrossCtxEvtManager::AddNoArgEvtListener(CmdConstant::START_UNZIP, {this, &UpdateBaseMediator::StartUnzip});
  CrossCtxEvtManager::AddEvtListener(CmdConstant::KEEP_UNZIP, {this, &UpdateBaseMediator::UnzipProgress});
  CrossCtxEvtManager::AddEvtListener(CmdConstant::UNZIP_SINGLE_PROGRESS, {this, &UpdateBaseMediator::UnzipCntProcess});
  CrossCtxEvtManager::AddNoArgEvtListener(CmdConstant::UNZIP_FINISH, {this, &UpdateBaseMediator::UnzipFinish});
  CrossCtxEvtManager::AddEvtListener(UPDATE_FAILED, {this, &UpdateBaseMediator::UpdateFailed});
}

void UpdateBaseMediator::BaseUnBindUIEvent() {
  if (!m_bound) return;
  m_bound = false;
  CrossCtxEvtManager::RemoveEvtListener(CmdConstant::CHECK_UPDATE_FINISH, {this, &UpdateBaseMediator::CheckUpdateFinish});
  CrossCtxEvtManager::RemoveEvtListener(CmdConstant::META_DOWNLOAD_FINISH,
                                        {this, &UpdateBaseMediator::MetaDownloadFinish});
  CrossCtxEvtManager::RemoveEvtListener(CmdConstant::DOWNLOAD_SINGLE_PROGRESS,
                                        {this, &UpdateBaseMediator::DonwloadCntProcess});
  CrossCtxEvtManager::RemoveNoArgEvtListener(CmdConstant::START_UNZIP, {this, &UpdateBaseMediator::StartUnzip});
  CrossCtxEvtManager::RemoveEvtListener(CmdConstant::KEEP_UNZIP, {this, &UpdateBaseMediator::UnzipProgress});
  CrossCtxEvtManager::RemoveEvtListener(CmdConstant::UNZIP_SINGLE_PROGRESS,
                                        {this, &UpdateBaseMediator::UnzipCntProcess});
  CrossCtxEvtManager::RemoveNoArgEvtListener(CmdConstant::UNZIP_FINISH, {this, &UpdateBaseMediator::UnzipFinish});
  CrossCtxEvtManager::RemoveEvtListener(UPDATE_FAILED, {this, &UpdateBaseMediator::UpdateFailed});
}

void UpdateBaseMediator::OnRemove() {
  // The bus holds plain pointers to this mediator: none may outlive it.
  BaseUnBindUIEvent();
  GameMediator::OnRemove();
}

void UpdateBaseMediator::SetFrameActive(bool active) {
  if (!m_img_fr_light) return;
  if (eng::Transform* parent = m_img_fr_light->transform()->parent()) parent->gameObject()->SetActive(active);
}

void UpdateBaseMediator::EnterGame() { SendNotification(CmdConstant::ENTER_GAME); }

void UpdateBaseMediator::ShowProgress(float progress) {
  if (m_img_fr_light) m_img_fr_light->SetFillAmount(progress);
  if (m_txt_jd) m_txt_jd->SetText(std::to_string(static_cast<int>(std::floor(progress * 100))) + "%");
}

void UpdateBaseMediator::CheckUpdateFinish(const std::any& text) {
  const auto* message = std::any_cast<std::string>(&text);
  if (message && message->empty()) UpdateCenter::Instance().DownloadMeta();
  else EnterGame();
}

void UpdateBaseMediator::MetaDownloadFinish(const std::any& payload) {
  const auto* entity = std::any_cast<UpdateDataEntity>(&payload);
  if (!entity || entity->error) {
    if (s_upfailView && !s_upfailView->empty()) FileDownloadError(payload);
    else EnterGame();
    return;
  }
  if (entity->data == NOTHING_TO_DOWNLOAD) {
    eng::Console::Warning("EnterGAME");
    EnterGame();
    return;
  }
  UpdateCenter::Instance().StartNextDownload();
  SetFrameActive(true);
  AnalysisMgr::Instance()->UpdateBaseMediator();
  m_startTime = UtcNow();
}

void UpdateBaseMediator::DonwloadCntProcess(const std::any& payload) {
  const auto* text = std::any_cast<std::string>(&payload);
  const size_t slash = text ? text->find('/') : std::string::npos;
  float done = 0, total = 0;
  if (slash == std::string::npos || !ParseFloat(std::string_view(*text).substr(0, slash), done) ||
      !ParseFloat(std::string_view(*text).substr(slash + 1), total) || total <= 0) {
    // Not "done/total" with a total above 0: nothing to show for it.
    Log::Warn("UpdateBaseMediator: download progress ignored: " + (text ? *text : std::string("(not a text)")));
    return;
  }
  ShowProgress(done / total * DIV);
}

void UpdateBaseMediator::StartUnzip() {
  m_endTime = UtcNow();
  const double ms = std::chrono::duration<double, std::milli>(GetDisTime()).count();
  AnalysisMgr::Instance()->UpdateBaseMediator({{"parama", ms}});
}

void UpdateBaseMediator::UnzipCntProcess(const std::any& payload) {
  const auto* p = std::any_cast<float>(&payload);
  if (!p) return;
  ShowProgress(DIV + *p * (1 - DIV));
}

void UpdateBaseMediator::UnzipFinish() {
  // Closing every page removes this mediator; it must live to the end of the handler.
  auto self = shared_from_this();
  UIManager::Instance().CloseAll();
  UIRoot2d* root = UIRoot2d::Instance();
  auto done = [] {
    eng::Console::Warning("ReloadComplete!!!!");
    Facade()->SendNotification(CmdConstant::ENTER_GAME);
  };
  if (root) root->Reload(done);
  else done();
}

void UpdateBaseMediator::UpdateFailed(const std::any&) {
  Log::Warn("UpdateBaseMediator: the update failed; entering the game with the installed content");
  EnterGame();
}

void UpdateBaseMediator::FileDownloadError(const std::any& data) {
  if (!s_upfailView || s_upfailView->empty()) return;
  UIManager::Instance().ShowUI(
      s_upfailView, [](eng::GameObject*) { AnalysisMgr::Instance()->AddEvtListenerEvent(); }, data);
}

}  // namespace Kel
