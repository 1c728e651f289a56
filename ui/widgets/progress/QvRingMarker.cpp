/*
 * Runs one round of a timing ring in steps. Init measures the arc used for hits and starts the
 * decorative ring; StartRun turns the target, and OnTargetPlaced then stores its angle, picks the
 * sweep direction and sets m_canStartMarker. From then on Update moves the marker each frame and
 * colours the target. Call Init before StartRun, or the hit arc still has zero width.
 */
#include "ui/widgets/progress/QvRingMarker.h"

#include <algorithm>
#include <cmath>

#include "core/utils/GameUtil.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "pkg/tween/TransformTweens.h"

namespace Kel {

ENG_REGISTER(QvRingMarker) {
  b.Field("marker", &QvRingMarker::marker)
      .Field("activer", &QvRingMarker::activer)
      .Field("ringer", &QvRingMarker::ringer)
      .Field("speed", &QvRingMarker::speed);
}

namespace {

// An arc end past -180 would otherwise stay below the ring's range and never match.
float ArcEnd(float angle) { return GameUtil::StandardRot(angle < -180.0f ? angle + 360.0f : angle); }

}  // namespace

void QvRingMarker::Init() {
  if (eng::Transform* m = marker.get()) handle3d = m->Find("Handle");
  const eng::RectTransform* ring = eng::RectTransform::Of(gameObject());
  const eng::RectTransform* mark = marker ? eng::RectTransform::Of(marker.get()) : nullptr;
  m_markerAngle = 0;
  if (ring && mark) {
    const eng::Vector2 c = ring->anchoredPosition(), m = mark->anchoredPosition();
    const float w = mark->rect().width();
    // Vectors between the ring's centre and the marker's two side edges; the angle between them is
    // the arc the marker covers. A marker 20 wide and 100 above the centre gives (10, -100) and
    // (-10, -100), about 11.4 degrees.
    const eng::Vector2 l(c.x - (m.x - w / 2), c.y - m.y), r(c.x - (m.x + w / 2), c.y - m.y);
    const double ll = l.magnitude(), lr = r.magnitude();
    if (ll * lr >= 1e-15) {
      // Rounding can push the quotient just past 1, where acos returns NaN.
      const double cosine = std::clamp(double(eng::Vector2::Dot(l, r)) / (ll * lr), -1.0, 1.0);
      m_markerAngle = static_cast<float>(std::acos(cosine) * 57.29578);
    }
  }
  if (eng::Transform* ringT = ringer.get()) {
    // Ends the earlier endless tween, so a second Init does not leave two turning the same ring.
    if (m_ringTween) m_ringTween->Kill();
    m_ringTween = pkg::tween::DOLocalRotate(ringT, {0, 0, -30}, 1);
    m_ringTween->SetLoops(-1, pkg::tween::LoopType::Incremental)->SetEase(pkg::tween::Ease::Linear);
  }
}

int QvRingMarker::RandomDegree(float maxAngle) {
  eng::Random& random = eng::Engine::Current().random();
  const int sign = random.value() > 0.5f ? 1 : -1;
  // Rounds up to a whole degree: a maximum of 45 with a draw of 0.5 gives 22.5, so 23.
  const int magnitude = static_cast<int>(std::ceil(random.Range(0.5f, 1.0f) * maxAngle));
  return sign * magnitude;
}

void QvRingMarker::StartRun(float maxAngle) {
  // The marker waits while the target turns, since m_destAngle still holds the previous place.
  m_canStartMarker = false;
  eng::Transform* target = activer.get();
  if (!target) return;
  const float degrees = static_cast<float>(RandomDegree(maxAngle));
  if (m_turnTween) m_turnTween->Kill();
  eng::Ref<QvRingMarker> self(this);
  // The angle is added to the target's present rotation, so each jump starts from where the last
  // one ended.
  m_turnTween = pkg::tween::DOLocalRotate(target, {0, 0, degrees}, 0.5f, pkg::tween::RotateMode::LocalAxisAdd);
  m_turnTween->OnComplete([self] {
    if (QvRingMarker* ring = self.get()) ring->OnTargetPlaced();
  });
}

int QvRingMarker::SweepDirection(float markerAngle, float destAngle) {
  const float d = markerAngle - destAngle;
  // From 30 to 10 the difference is 20, so the sweep goes down. From 170 to -170 it is 340, so
  // going up across 180 is shorter. Equal or exactly opposite angles give -1.
  if (d > 0 && d < 180) return -1;
  if ((d > -180 && d < 0) || d > 180) return 1;
  return -1;
}

bool QvRingMarker::InsideArc(float rot, float dest, float width) {
  const float lo = ArcEnd(dest - width / 2), hi = ArcEnd(dest + width / 2);
  // An arc across the 180 seam has its low end above its high end: around 175 with width 20 it
  // runs from 165 to -175, so either side of the seam counts as inside.
  return lo <= hi ? (lo <= rot && rot <= hi) : (rot >= lo || rot <= hi);
}

void QvRingMarker::OnTargetPlaced() {
  eng::Transform* target = activer.get();
  eng::Transform* mark = marker.get();
  if (!target || !mark) return;
  m_destAngle = GameUtil::StandardRot(target->eulerAngles().z);
  nagtive = SweepDirection(GameUtil::StandardRot(mark->eulerAngles().z), m_destAngle);
  m_canStartMarker = true;
}

void QvRingMarker::Update() {
  if (!m_canStartMarker) return;
  eng::Transform* mark = marker.get();
  if (!mark) return;
  // The step is not scaled by frame time, so a higher frame rate sweeps faster.
  mark->SetEulerAngles({0, 0, mark->eulerAngles().z + speed * static_cast<float>(nagtive)});
  if (m_handle3dUpdateAction)
    if (eng::Transform* h = handle3d.get()) m_handle3dUpdateAction(h->position());
  // Tested after the move, so the colour matches the marker's position in this frame.
  const bool inside = InsideArc(GameUtil::StandardRot(mark->eulerAngles().z), m_destAngle, m_markerAngle);
  eng::Transform* target = activer.get();
  if (eng::Image* image = target ? target->gameObject()->GetComponentInChildren<eng::Image>() : nullptr)
    image->SetColor(inside ? eng::Color(1, 0, 0, 1) : eng::Color(0, 1, 0, 1));
}

void QvRingMarker::OnDestroy() {
  if (m_turnTween) m_turnTween->Kill();
  if (m_ringTween) m_ringTween->Kill();
}

}  // namespace Kel
