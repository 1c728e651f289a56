/*
 * Opens the result page with a sound and a snapshot of the player's gold, and leaves it through
 * NextLevel. The button's listener leads there; NextLevel closes the page first and then tells the
 * rest of the game to go on.
 */
#include "screens/result/BaseResultMediator.h"

#include "core/events/GameCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/ui/Button.h"
#include "screens/ads/GameSdkCenter.h"
#include "screens/result/ResultView.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/state/GameData.h"

namespace Kel {

const std::shared_ptr<UIInfo>& BaseResultMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Result", "resultView", ResultView::kFullTypeName, UI::s_popWinMid,
                                                    false, false, EnumMaskStatus::kNone);
  return info;
}

void BaseResultMediator::InitData() { m_gold = GameData::Instance().GetCurCurrency().gold; }

void BaseResultMediator::WinFocus() {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio("victory", 1.0f, false);
}

void BaseResultMediator::BindUIEvent() {
  if (!view || !view->m_btn_next) return;
  std::weak_ptr<BaseResultMediator> weak = std::static_pointer_cast<BaseResultMediator>(shared_from_this());
  // The listener lives on a button of the view this mediator owns, so it captures weakly to avoid
  // a cycle.
  view->m_btn_next->onClick().AddListener([weak] {
    if (auto self = weak.lock()) self->NextLevel();
  });
}

void BaseResultMediator::NextLevel() {
  auto keep = shared_from_this();  // closing the page lets go of this mediator
  GameData::Instance().AudioEffectButton();
  UIManager::Instance().CloseUI(s_view());
  GameSdkCenter* center = GameSdkCenter::Instance();
  // Without the SDK center or its analysis manager the mission report is skipped, but "TryNext"
  // below still goes out.
  if (AnalysisManager* analysis = center ? center->analysisMgr.get() : nullptr) analysis->FinishMission();
  GameCtxEvtManager::PubEvt("TryNext", 0);
}

}  // namespace Kel
