/*
 * Turns the player's level into four open flags and the matching look of the four maker buttons.
 * BindUIData works out the flags first and then attaches the listeners, which hand the flag and a
 * method name to ChooseMaker. An open choice closes the page and is published on the cross-context
 * bus; a locked one has no effect.
 */
#include "screens/tips/MakerTipsMediator.h"

#include "core/events/CrossCtxEvtManager.h"
#include "core/sound/SoundMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/tips/MakerTipsView.h"
#include "ui/page/UI.h"
#include "ui/page/UIManager.h"
#include "world/config/GlobalConfig.h"
#include "world/state/GameData.h"

namespace Kel {

const std::shared_ptr<UIInfo>& MakerTipsMediator::s_view() {
  static const auto info = std::make_shared<UIInfo>("Tips", "makerTipsView", MakerTipsView::kFullTypeName,
                                                    UI::s_popFullWin, false, false, EnumMaskStatus::kNone);
  return info;
}

namespace {

// An empty reference becomes null, for which DiyMethodIsOpen still works out the flag but touches
// no object.
eng::GameObject* ObjectOf(const eng::Ref<eng::Button>& button) { return button ? button->gameObject() : nullptr; }

void PlaySound(const char* clip) {
  if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(clip, 1.0f, false);
}

}  // namespace

void MakerTipsMediator::BindUIData() {
  if (!view) return;
  // Each flag is filled even when its button is absent. They are set before any listener exists,
  // so a click can't meet a flag still at its default.
  m_isSquishyOpen = DiyMethodIsOpen(SQUISHY_CONFIG_ID, ObjectOf(view->m_btn_squishy));
  m_isCandyFlossOpen = DiyMethodIsOpen(CANDYFLOSS_CONFIG_ID, ObjectOf(view->m_btn_candyFloss));
  m_isNanoTapeOpen = DiyMethodIsOpen(NANOTAPE_CONFIG_ID, ObjectOf(view->m_btn_nanoTape));
  m_isGrooveBoxOpen = DiyMethodIsOpen(GROOVE_CONFIG_ID, ObjectOf(view->m_btn_grooveBox));

  std::weak_ptr<MakerTipsMediator> weak = std::static_pointer_cast<MakerTipsMediator>(shared_from_this());
  // Takes a pointer to the member rather than its value, so the flag is read at the click and not
  // when the listener is added. The weak pointer makes a click after the mediator's end do
  // nothing.
  auto choose = [weak](const eng::Ref<eng::Button>& button, bool MakerTipsMediator::*open, const char* name) {
    if (!button) return;
    button->onClick().AddListener([weak, open, name] {
      if (auto self = weak.lock()) self->ChooseMaker(self.get()->*open, name);
    });
  };
  choose(view->m_btn_squishy, &MakerTipsMediator::m_isSquishyOpen, "Squishy");
  choose(view->m_btn_candyFloss, &MakerTipsMediator::m_isCandyFlossOpen, "CandyFloss");
  choose(view->m_btn_nanoTape, &MakerTipsMediator::m_isNanoTapeOpen, "NanoTape");
  choose(view->m_btn_grooveBox, &MakerTipsMediator::m_isGrooveBoxOpen, "GrooveBox");
  if (view->m_btn_close)
    view->m_btn_close->onClick().AddListener([weak] {
      if (auto self = weak.lock()) self->OnBtnClose();
    });
}

// Compares the player's level with the value of the global row. With a value of 5, level 4 leaves
// the method locked under the text "LEVEL 5", while level 5 opens it, as the bound is inclusive. A
// missing row counts as 0, so no real level is asked for.
bool MakerTipsMediator::DiyMethodIsOpen(int configId, eng::GameObject* btnObj) {
  const std::shared_ptr<GlobalDefine> row = GlobalConfig::GetGlobalByID(configId);
  const int needed = row ? row->value : 0;
  const bool open = GameData::Instance().PlayerLevel() >= needed;
  if (!btnObj) return open;
  eng::Transform* lock = btnObj->transform()->Find("img_lockbg");
  if (lock) {
    // With a lock to show, the button itself stays visible in both states, and only the lock is
    // switched.
    btnObj->SetActive(true);
    lock->gameObject()->SetActive(!open);
    if (eng::Text* label = lock->gameObject()->GetComponentInChildren<eng::Text>(false))
      label->SetText("LEVEL " + std::to_string(needed));
  } else {
    btnObj->SetActive(open);
  }
  return open;
}

void MakerTipsMediator::ChooseMaker(bool isOpen, const std::string& makerName) {
  // A locked button still receives clicks; this test is what makes them harmless, without sound or
  // closing.
  if (!isOpen) return;
  auto keep = shared_from_this();  // closing the page lets go of this mediator
  PlaySound("menuselete");
  UIManager::Instance().CloseUI(s_view());
  // Published after the page is closed, so listeners react to the choice with the close request
  // already made.
  CrossCtxEvtManager::PubEvt("LoadDiyMethod", makerName);
}

void MakerTipsMediator::OnBtnClose() {
  auto keep = shared_from_this();
  PlaySound("close");
  UIManager::Instance().CloseUI(s_view());
}

}  // namespace Kel
