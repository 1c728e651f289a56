/*
 * Drives the page over the idle world. InitData subscribes to material changes and box openings
 * and sets the making button's animator; BindUIData and BindUIEvent fill the three amounts and
 * attach the buttons. After that, events refresh single labels, and the first opened box ends the
 * guide and starts the animator. The guide-box flag in LevelMgr is the shared state that tells a
 * first box from later ones, and WinClose undoes the subscriptions.
 */
#include "screens/ido/IdoMediator.h"

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "core/utils/GameUtil.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "screens/ido/IdoView.h"
#include "screens/level/BaseLevelMediator.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "ui/tutorial/GameTutorialMgr.h"
#include "world/level/LevelMgr.h"
#include "world/plots/BoxRewardItem.h"
#include "world/state/EMaterialsType.h"
#include "world/state/GameData.h"

namespace Kel {

const std::shared_ptr<UIInfo>& IdoMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Level", "idoView", IdoView::kFullTypeName, UI::s_fullWindow,
                                                    false, false, EnumMaskStatus::kNone);
  return info;
}

namespace {

void Play(const char* clip) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(clip, 1, false);
}

void SetAmount(eng::Text* label, int amount) {
  if (label) label->SetText(GameUtil::FormatCurrencyNum(amount));
}

int Amount(EMaterialsType kind) { return GameData::Instance().GetPlayerMaterials(kind, 0); }

bool FirstBoxOpened() {
  LevelMgr* level = LevelMgr::Instance();
  // Without a level manager this counts as not opened, so the animator starts disabled.
  return level && level->IsOpenGuideBox() != 0;
}

void HideBoxGuide() {
  if (GameTutorialMgr* tutorials = GameTutorialMgr::Instance())
    tutorials->HideTutorial(IdoMediator::GUIDE_BOX, false, -1, false);
}

}  // namespace

std::weak_ptr<IdoMediator> IdoMediator::Weak() { return std::static_pointer_cast<IdoMediator>(shared_from_this()); }

void IdoMediator::InitData() {
  const std::pair<const char*, PageListeners::Handler<IdoMediator>> table[] = {
      {GameData::CHANGE_MATERIALS_NUMBER, &IdoMediator::MaterialChangeNotify},
      {BoxRewardItem::OPENED_EVENT, &IdoMediator::OpenRewardBox},
  };
  // The check stops a repeated InitData from subscribing twice. WinClose empties the handlers, so
  // a page opened again subscribes anew.
  if (m_handlers.empty()) m_handlers.Listen(ViewComponent(), Weak(), table);
  if (view && view->m_btn_diy)
    m_diyAnimator = eng::Ref<eng::Animator>(view->m_btn_diy->gameObject()->GetComponent<eng::Animator>());
  // Reading the flag here restores the animation when the page opens after the first box was
  // already opened.
  if (eng::Animator* animator = m_diyAnimator.get()) animator->SetEnabled(FirstBoxOpened());
}

void IdoMediator::BindUIData() {
  if (!view) return;
  std::weak_ptr<IdoMediator> weak = Weak();
  if (view->m_btn_diy) view->m_btn_diy->onClick().AddListener([weak] {
      if (auto self = weak.lock()) self->OnClickShowMakerTips();
    });
  SetAmount(view->m_lbl_gold.get(), Amount(EMaterialsType::KGold));
  SetAmount(view->m_lbl_wood.get(), Amount(EMaterialsType::KWood));
  SetAmount(view->m_lbl_stone.get(), Amount(EMaterialsType::KStone));
}

void IdoMediator::BindUIEvent() {
  if (!view || !view->m_btn_set) return;
  std::weak_ptr<IdoMediator> weak = Weak();
  view->m_btn_set->onClick().AddListener([weak] {
    if (auto self = weak.lock()) self->OnClickSet();
  });
}

void IdoMediator::WinClose() {
  m_handlers.Clear();
  HideBoxGuide();
}

void IdoMediator::MaterialChangeNotify(const std::any& data) {
  // The pointer form of any_cast gives null for any other payload type instead of throwing, so
  // such an event is ignored.
  const auto* kind = std::any_cast<EMaterialsType>(&data);
  if (!kind || !view) return;
  switch (*kind) {
    // Gold comes from the currency record here, whereas BindUIData asks for it as a material.
    case EMaterialsType::KGold: SetAmount(view->m_lbl_gold.get(), GameData::Instance().GetCurCurrency().gold); break;
    // The same short form as when the screen opened, so a big amount keeps its look.
    case EMaterialsType::KWood: SetAmount(view->m_lbl_wood.get(), Amount(EMaterialsType::KWood)); break;
    case EMaterialsType::KStone: SetAmount(view->m_lbl_stone.get(), Amount(EMaterialsType::KStone)); break;
    default: break;
  }
}

void IdoMediator::OpenRewardBox(const std::any&) {
  LevelMgr* level = LevelMgr::Instance();
  // Only the first box gets past this line: once the flag is set, later openings change nothing on
  // this page.
  if (!level || level->IsOpenGuideBox() != 0) return;
  level->SetIsOpenGuideBox(1);
  level->SetGuideBoxAreaId({-1, -1});
  HideBoxGuide();
  if (eng::Animator* animator = m_diyAnimator.get()) animator->SetEnabled(true);
}

void IdoMediator::OnClickShowMakerTips() {
  Play("diy");
  if (LevelMgr* level = LevelMgr::Instance()) level->EnterDiyStartScene();
}

void IdoMediator::OnClickSet() {
  Play("Buttonset");
  // The settings page comes from the level screen's linked pages, so a page given to
  // SetLinkedPages is used here as well.
  const std::shared_ptr<UIInfo>& settings = BaseLevelMediator::linkedPages().setting;
  if (!settings) {
    Log::Info("IdoMediator: the settings screen is not part of the game yet");
    return;
  }
  UIManager::Instance().ShowUI(settings, {}, {}, true);
}

}  // namespace Kel
