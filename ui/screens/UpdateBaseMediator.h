#pragma once
#include <any>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/facade/GameMediator.h"

namespace Kel {

class UIInfo;
struct UpdateDataEntity;

// The logic of the update page: listens to the update center's events on the cross-context
// bus, drives it from stage to stage, and shows the progress (downloading fills the bar to
// DIV, unpacking the rest). Every failure, and an update with nothing to fetch, enters the
// game with what is installed; a finished update closes the pages, reloads the content
// services and then enters the game.
class UpdateBaseMediator : public GameMediator {
 public:
  static constexpr float DIV = 0.8f;
  // Published by the update center when an item failed after its retries.
  static constexpr const char* UPDATE_FAILED = "updateFailed";
  static constexpr const char* NOTHING_TO_DOWNLOAD = "0.00B";

  using GameMediator::GameMediator;

  void BaseBindUIEvent(eng::Image* img_fr_light, eng::Text* txt_jd, std::shared_ptr<UIInfo> loginView,
                       std::shared_ptr<UIInfo> upfailView);
  void BaseUnBindUIEvent();
  std::chrono::system_clock::duration GetDisTime() const { return m_endTime - m_startTime; }

  void WinClose() override { BaseUnBindUIEvent(); }
  void OnRemove() override;

  // The stage handlers, as the bus calls them.
  void CheckUpdateFinish(const std::any& text);
  void MetaDownloadFinish(const std::any& entity);
  void DonwloadCntProcess(const std::any& text);
  void StartUnzip();
  void UnzipProgress(const std::any&) {}
  void UnzipCntProcess(const std::any& progress);
  void UnzipFinish();
  void UpdateFailed(const std::any& entity);
  void FileDownloadError(const std::any& data);

  eng::Image* progressFill() const { return m_img_fr_light.get(); }
  eng::Text* progressText() const { return m_txt_jd.get(); }

 protected:
  eng::Ref<eng::Image> m_img_fr_light;
  eng::Ref<eng::Text> m_txt_jd;
  std::shared_ptr<UIInfo> s_loginView;
  std::shared_ptr<UIInfo> s_upfailView;
  std::map<std::string, std::string> m_paramDic;
  std::chrono::system_clock::time_point m_startTime;
  std::chrono::system_clock::time_point m_endTime;

 private:
  void ShowProgress(float progress);
  void SetFrameActive(bool active);
  void EnterGame();
  bool m_bound = false;
};

}  // namespace Kel
