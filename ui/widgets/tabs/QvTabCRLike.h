#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "pkg/tween/Ease.h"
#include "ui/widgets/ButtonListeners.h"

namespace eng {
class Button;
class GameObject;
class Sprite;
}  // namespace eng

namespace Kel {

// A row of tab buttons: the selected one shows the "selected" sprite and grows to that
// sprite's height with a springy tween, optionally carrying an effect object.
class QvTabCRLike : public eng::Behaviour {
  ENG_TYPE(QvTabCRLike, eng::Behaviour)

 public:
  eng::Ref<eng::Sprite> normalSprite;
  eng::Ref<eng::Sprite> selectSprite;
  float tweenDuration = 0.2f;
  pkg::tween::Ease easeType = pkg::tween::Ease::OutElastic;
  float m_normalHeight = 0;
  float m_selectHeight = 0;
  int curSelectIndex = 0;
  std::vector<eng::Ref<eng::Button>> buttons;
  int m_preIndex = -1;
  eng::Ref<eng::GameObject> effect;

  void Awake() override;
  void OnDestroy() override;
  void Init(int selectIndex);
  void SetCurrentIndex(int index);
  void SetButtonState(eng::Button* btn, float height, eng::Sprite* sprite);
  void SetEffect(eng::GameObject* target) { effect = target; }

 private:
  void OnClick(int index);
  eng::Button* ButtonAt(int index) const;
  void Select(int index);
  void Deselect(int index);
  ButtonListeners m_listeners;
};

}  // namespace Kel
