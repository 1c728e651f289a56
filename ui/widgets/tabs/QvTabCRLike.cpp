/*
 * Keeps one tab of a row looking selected by swapping its sprite and tweening its height. Clicks
 * arrive through OnClick and calls from code through SetCurrentIndex. Both put the tab at
 * m_preIndex back to normal before selecting a different one, and both leave m_preIndex equal to
 * curSelectIndex. Only a click moves the effect object.
 */
#include "ui/widgets/tabs/QvTabCRLike.h"

#include <string>

#include "core/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pkg/tween/PropertyTweens.h"
#include "ui/widgets/UIPlacement.h"

namespace Kel {

ENG_REGISTER(QvTabCRLike) {
  b.Field("normalSprite", &QvTabCRLike::normalSprite)
      .Field("selectSprite", &QvTabCRLike::selectSprite)
      .Field("tweenDuration", &QvTabCRLike::tweenDuration)
      .Field("easeType", &QvTabCRLike::easeType)
      .Field("curSelectIndex", &QvTabCRLike::curSelectIndex)
      .Field("buttons", &QvTabCRLike::buttons)
      .Field("effect", &QvTabCRLike::effect);
}

void QvTabCRLike::Awake() {
  // The heights must be known before Init, which already selects the starting tab with them. A
  // missing sprite counts as height 0.
  m_normalHeight = normalSprite ? normalSprite->rect().height() : 0.0f;
  m_selectHeight = selectSprite ? selectSprite->rect().height() : 0.0f;
  Init(curSelectIndex);
}

void QvTabCRLike::OnDestroy() { m_listeners.RemoveAll(); }

// Null for an index out of range or an empty slot. SetButtonState ignores null, so Select and
// Deselect accept any index.
eng::Button* QvTabCRLike::ButtonAt(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
  return buttons[index].get();
}

void QvTabCRLike::Select(int index) { SetButtonState(ButtonAt(index), m_selectHeight, selectSprite.get()); }
void QvTabCRLike::Deselect(int index) { SetButtonState(ButtonAt(index), m_normalHeight, normalSprite.get()); }

void QvTabCRLike::Init(int selectIndex) {
  eng::Ref<QvTabCRLike> self(this);
  for (size_t i = 0; i < buttons.size(); ++i)
    m_listeners.Add(buttons[i].get(), [self, i] {
      if (QvTabCRLike* tabs = self.get()) tabs->OnClick(static_cast<int>(i));
    });
  // A bad index is logged but still stored; nothing looks selected until a valid tab is chosen.
  if (!ButtonAt(selectIndex))
    Log::Error("QvTabCRLike.Init: no tab button at " + std::to_string(selectIndex) + " of " +
               std::to_string(buttons.size()));
  Select(selectIndex);
  m_preIndex = curSelectIndex = selectIndex;
}

void QvTabCRLike::OnClick(int index) {
  curSelectIndex = index;
  // Clicking the selected tab again skips this step, yet its tween and the effect placement run
  // once more.
  if (m_preIndex >= 0 && m_preIndex != curSelectIndex) Deselect(m_preIndex);
  Select(index);
  m_preIndex = curSelectIndex;
  eng::GameObject* fx = effect.get();
  eng::Button* clicked = ButtonAt(index);
  if (fx && clicked) {
    fx->transform()->SetParent(clicked->transform(), false);
    UIPlacement::Settle(fx);
    // Scale and position are relative to the parent, so they are set after the move to the clicked
    // button.
    fx->transform()->SetLocalScale(eng::Vector3::one());
    fx->transform()->SetLocalPosition(eng::Vector3::zero());
  }
}

void QvTabCRLike::SetCurrentIndex(int index) {
  if (index < 0 || index >= static_cast<int>(buttons.size()) || index == curSelectIndex) return;
  if (m_preIndex >= 0) Deselect(m_preIndex);
  curSelectIndex = m_preIndex = index;
  Select(index);
}

void QvTabCRLike::SetButtonState(eng::Button* btn, float height, eng::Sprite* sprite) {
  if (!btn) return;
  if (eng::Image* image = btn->GetComponent<eng::Image>()) image->SetSprite(sprite);
  // The target width is the current one, so with unstretched anchors only the height changes.
  if (eng::RectTransform* rt = eng::RectTransform::Of(btn->gameObject()))
    pkg::tween::DOSizeDelta(rt, {rt->rect().width(), height}, tweenDuration)->SetEase(easeType);
}

}  // namespace Kel
