/*
 * Keeps a pool of tip objects in which being inactive means being free. Show takes a free tip,
 * activates it and starts two tweens of equal length, one for the rise and one for the fade. Their
 * completion callbacks put the position, colour and text back and deactivate the tip, which
 * returns it to the pool. No separate list of busy tips exists.
 */
#include "screens/utils/TipManager.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "pkg/tween/Tween.h"
#include "pkg/tween/TweenEnums.h"
#include "pkg/tween/PropertyTweens.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

void TipManager::Init() {
  Singleton<TipManager>::Init();
  m_pooledObjects.clear();
  m_currentIndex = 0;
  // Without a model the pool stays empty, and Show then returns without effect.
  if (!preObj) return;
  for (int i = 0; i < pooledAmount; ++i)
    if (eng::GameObject* tip = MakeTip()) tip->SetActive(false);
}

eng::GameObject* TipManager::MakeTip() {
  eng::GameObject* tip = preObj ? eng::GameObject::Instantiate(preObj.get()) : nullptr;
  if (!tip) return nullptr;
  SetObjParent(tip);
  m_pooledObjects.emplace_back(tip);
  return tip;
}

void TipManager::SetObjParent(eng::GameObject* myObj) const {
  if (!myObj) return;
  eng::Transform* t = myObj->transform();
  eng::Transform* parent = preObj ? preObj->transform()->parent() : nullptr;
  if (parent) {
    const eng::Transform* model = preObj->transform();
    // The false keeps the local values instead of the world placement; the model's own local
    // placement is then copied over them.
    t->SetParent(parent, false);
    t->SetLocalPosition(model->localPosition());
    t->SetLocalRotation(model->localRotation());
    t->SetLocalScale(model->localScale());
    return;
  }
  t->SetLocalPosition(eng::Vector3::zero());
  t->SetLocalRotation(eng::Quaternion::identity());
  t->SetLocalScale(eng::Vector3::one());
}

eng::GameObject* TipManager::GetPooledObject() {
  // Tips destroyed from outside, for example with their scene, are dropped first, so the loop can
  // use each entry without a null test.
  std::erase_if(m_pooledObjects, [](const eng::Ref<eng::GameObject>& tip) { return !tip; });
  const int count = static_cast<int>(m_pooledObjects.size());
  for (int i = 0; i < count; ++i) {
    // Wraps round the pool: with 4 tips and a current index of 3 the order is 3, 0, 1, 2, and
    // taking tip 3 sets the next start to 0. The remainder also brings a start index back into
    // range after the pool has shrunk.
    const int index = (i + m_currentIndex) % count;
    eng::GameObject* tip = m_pooledObjects[index].get();
    if (!tip->activeSelf()) {
      m_currentIndex = (index + 1) % count;
      return tip;
    }
  }
  if (lockPoolSize) return nullptr;
  return MakeTip();
}

void TipManager::Show(const std::string& str) {
  eng::GameObject* tip = GetPooledObject();
  if (!tip) return;
  tip->SetActive(true);
  eng::Transform* t = tip->transform();
  // Remembered before the rise, so the callback can return the tip to its place; otherwise each
  // reuse would start higher than the last.
  const eng::Vector3 start = t->position();
  // The callbacks hold Ref handles and test them, since the tip may be destroyed while the tweens
  // run.
  eng::Ref<eng::Transform> moved(t);
  // Relative, so yEndValue is added to the start: a tip at local y 50 with the default 200 ends at
  // 250.
  pkg::tween::DOLocalMoveY(t, yEndValue, duration)
      ->SetRelative(true)
      ->SetEase(pkg::tween::Ease::Linear)
      ->OnComplete([moved, start] {
        if (eng::Transform* tr = moved.get()) {
          tr->gameObject()->SetActive(false);
          tr->SetPosition(start);
        }
      });
  eng::Text* text = tip->GetComponent<eng::Text>();
  // A tip may carry its text itself or on a child, inactive children included.
  if (!text) text = tip->GetComponentInChildren<eng::Text>(true);
  if (!text) return;
  text->SetText(str);
  const eng::Color colour = text->color();
  eng::Ref<eng::Text> label(text);
  pkg::tween::DOFade(text, 0.0f, duration)->SetEase(pkg::tween::Ease::Linear)->OnComplete([label, colour] {
    if (eng::Text* l = label.get()) {
      // The fade leaves the alpha at 0, so it is set back to 1; without this a reused tip would be
      // invisible.
      l->SetColor(eng::Color(colour.r, colour.g, colour.b, 1.0f));
      l->SetText("");
    }
  });
}

}  // namespace Kel
