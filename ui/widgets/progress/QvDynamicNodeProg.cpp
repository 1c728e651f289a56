/*
 * Maps values between 0 and 1 to positions along the fill image and puts markers and a handle
 * there. Awake measures the bar length, which GetNodeOffset needs, so offsets asked for earlier
 * all fall on the centre. Init runs PlaceNodes as a routine that creates the nodes and starts
 * their slides. Runing drives the bar's fill and the handle from one tweened value, so the two
 * stay in step.
 */
#include "ui/widgets/progress/QvDynamicNodeProg.h"

#include "core/app/GameApp.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"
#include "ui/widgets/progress/QvProgressBar.h"
#include "ui/widgets/UIPlacement.h"

namespace Kel {

ENG_REGISTER(QvDynamicNodeProg) {
  b.Field("m_nodeValues", &QvDynamicNodeProg::m_nodeValues)
      .Field("nodePrefab", &QvDynamicNodeProg::nodePrefab)
      .Field("nbProgressBar", &QvDynamicNodeProg::nbProgressBar)
      .Field("eDynamicNodeType", &QvDynamicNodeProg::eDynamicNodeType)
      .Field("gap", &QvDynamicNodeProg::gap)
      .Field("handle", &QvDynamicNodeProg::handle);
}

namespace {

// The reference width nodes start their slide from, to the left of where they end.
float ScreenWidth() {
  const GameApp* app = GameApp::Instance();
  return app ? app->SCREEN_WIDTH : 750.0f;
}

}  // namespace

eng::RectTransform* QvDynamicNodeProg::FillRect() const {
  // Any missing link, bar or image, gives null, and the callers check for it.
  const QvProgressBar* bar = nbProgressBar.get();
  const eng::Image* fill = bar ? bar->forground.get() : nullptr;
  return fill ? fill->rectTransform() : nullptr;
}

void QvDynamicNodeProg::Awake() {
  if (const eng::RectTransform* fill = FillRect()) {
    const eng::Rect r = fill->rect();
    m_progWidth = eDynamicNodeType == EDynamicNodeType::kHorizontal ? r.width() : r.height();
  }
}

void QvDynamicNodeProg::SetValue(float prog) {
  if (QvProgressBar* bar = nbProgressBar.get()) bar->SetValue(prog);
}

float QvDynamicNodeProg::GetValue() const {
  const QvProgressBar* bar = nbProgressBar.get();
  return bar ? bar->GetValue() : 0.0f;
}

eng::Vector3 QvDynamicNodeProg::GetNodeOffset(float value) const {
  const eng::RectTransform* fill = FillRect();
  const eng::Vector3 p = fill ? fill->transform()->localPosition() : eng::Vector3::zero();
  // With a length of 400, a value of 0.25 gives -100 and a value of 1 gives 200.
  const float o = (value - 0.5f) * m_progWidth;
  return eDynamicNodeType == EDynamicNodeType::kHorizontal ? eng::Vector3(o, p.y, p.z) : eng::Vector3(p.x, o, p.z);
}

void QvDynamicNodeProg::Init(std::vector<float> nodeValues, bool immediately, std::function<void()> initComplete) {
  StartRoutine(PlaceNodes(std::move(nodeValues), immediately, std::move(initComplete)));
}

// The values and the callback are taken by value so that the coroutine owns them across its waits.
eng::Routine QvDynamicNodeProg::PlaceNodes(std::vector<float> nodeValues, bool immediately,
                                           std::function<void()> initComplete) {
  // The test comes before the decrement, so an empty list skips the loop and the unsigned index
  // never wraps inside it.
  for (size_t i = nodeValues.size(); i-- > 0;) {
    // Looked up again for each node, because the objects may have gone during the wait of the
    // previous pass.
    eng::RectTransform* fill = FillRect();
    eng::RectTransform* prefab = nodePrefab.get();
    if (fill && prefab) {
      const eng::Vector3 end = GetNodeOffset(nodeValues[i]);
      eng::GameObject* node = eng::GameObject::Instantiate(prefab->gameObject(), fill->transform(), false);
      if (node) {
        UIPlacement::Settle(node);
        const eng::Vector3 fillWorld = fill->transform()->position();
        node->transform()->SetRotation(eng::Quaternion::identity());
        node->transform()->SetPosition({end.x - ScreenWidth(), fillWorld.y, fillWorld.z});
        pkg::tween::DOLocalMove(node->transform(), end, 0.5f);
      }
    }
    // The wait also follows the last node: three nodes with a gap of 0.2 complete after about 0.6
    // seconds.
    if (immediately) co_await eng::WaitForSeconds(gap);
  }
  // Reports that the nodes are placed, not that their half-second slides have ended.
  if (initComplete) initComplete();
}

pkg::tween::TweenPtr QvDynamicNodeProg::Runing(float duration) {
  eng::Ref<QvDynamicNodeProg> self(this);
  auto tween = pkg::tween::Tweens::To(
      [self](float value) {
        QvDynamicNodeProg* prog = self.get();
        if (!prog) return;
        prog->SetValue(value);
        if (eng::RectTransform* h = prog->handle.get()) h->transform()->SetLocalPosition(prog->GetNodeOffset(value));
      },
      0.0f, 1.0f, duration);
  // Linear easing makes the value the elapsed share of the duration: 0.5 at half time.
  tween->SetEase(pkg::tween::Ease::Linear);
  tween->SetLink(this);
  return tween;
}

}  // namespace Kel
