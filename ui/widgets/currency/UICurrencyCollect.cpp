/*
 * Plays a coin burst: copies of a template scatter around a start point, rest for a moment, then
 * fly along a curve to collectTarget while changing scale. StartSpawning launches one routine that
 * prepares a holder object and starts a separate routine for each coin, which ends by handing the
 * coin to FlySingle. Landing coins count m_curLeftCnt down, and the completion callback runs when
 * it reaches zero. Flight and scale tweens are kept in tweener so that disabling or destroying the
 * component can kill them.
 */
#include "ui/widgets/currency/UICurrencyCollect.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/input/Input.h"
#include "engine/math/AnimationCurve.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "pkg/tween/TransformTweens.h"
#include "pkg/tween/Tweens.h"
#include "ui/widgets/UIPlacement.h"

namespace Kel {

ENG_REGISTER(UICurrencyCollect) {
  b.Field("maxIcon", &UICurrencyCollect::maxIcon)
      .Field("minIcon", &UICurrencyCollect::minIcon)
      .Field("maxCurrency", &UICurrencyCollect::maxCurrency)
      .Field("range", &UICurrencyCollect::range)
      .Field("timeToStop", &UICurrencyCollect::timeToStop)
      .Field("minTimeToCollect", &UICurrencyCollect::minTimeToCollect)
      .Field("maxTimeToCollect", &UICurrencyCollect::maxTimeToCollect)
      .Field("randomBezierFac", &UICurrencyCollect::randomBezierFac)
      .Field("prefab", &UICurrencyCollect::prefab)
      .Field("flyCurve", &UICurrencyCollect::flyCurve)
      .Field("currencyExpType", &UICurrencyCollect::currencyExpType)
      .Field("expCurve", &UICurrencyCollect::expCurve)
      .Field("sizeCurve", &UICurrencyCollect::sizeCurve)
      .Field("expTime", &UICurrencyCollect::expTime)
      .Field("flyType", &UICurrencyCollect::flyType)
      .Field("endScale", &UICurrencyCollect::endScale)
      .Field("cnt", &UICurrencyCollect::cnt)
      .Field("startTarget", &UICurrencyCollect::startTarget)
      .Field("collectTarget", &UICurrencyCollect::collectTarget);
}

namespace {

eng::Random& Rng() { return eng::Engine::Current().random(); }

// A missing transform counts as the world origin, so without a startTarget the coins burst from
// there.
eng::Vector3 PositionOf(const eng::Ref<eng::Transform>& t) { return t ? t->position() : eng::Vector3::zero(); }

}  // namespace

void UICurrencyCollect::Start() {
  m_startPos = transform()->position();
  // The template itself stays hidden; CreateCurrencyObj switches its copies on.
  if (eng::Transform* coin = prefab.get()) coin->gameObject()->SetActive(false);
}

void UICurrencyCollect::Update() {
  if (eng::Engine::Current().input().GetKeyDown(eng::KeyCode::R)) StartSpawning(cnt, PositionOf(startTarget));
}

void UICurrencyCollect::PlayCurrencyFly(std::function<void()> complete) {
  // The callback and the counter are set before spawning because landing coins use both. With cnt
  // at 0 no coin lands, so the callback is not called.
  m_completeAction = std::move(complete);
  m_curLeftCnt = cnt;
  StartSpawning(cnt, PositionOf(startTarget));
}

// The third argument is ignored: the destination is collectTarget.
void UICurrencyCollect::Run(int count, const eng::Vector3& start, const eng::Vector3&) { StartSpawning(count, start); }

void UICurrencyCollect::StartSpawning(int count, const eng::Vector3& from) {
  ani = StartRoutine(BoombToCollectCurrency(count, from, eng::Vector3::zero()));
}

eng::Routine UICurrencyCollect::BoombToCollectCurrency(int count, eng::Vector3 from, eng::Vector3) {
  m_spawning = true;
  // The holder must exist before the first coin, which is created under it and at its position.
  CreateParent(from);
  const bool expo = currencyExpType == CurrencyExpType::kExpo;
  for (int i = 0; i < count; ++i) {
    if (!expo) co_await eng::NextFrame();
    StartRoutine(ExporeOutSingle(i));
  }
  // This marks that the coins have been started, not that they have landed: their own routines go
  // on independently.
  m_spawning = false;
  ani = {};
  if (expo) co_await eng::NextFrame();
}

eng::Routine UICurrencyCollect::ExporeOutSingle(int index) {
  // The coin can be destroyed while this routine waits, for instance by OnDisable, so it is held
  // by a reference and checked again after the pause.
  eng::Ref<eng::Transform> coin(CreateCurrencyObj());
  if (!coin) co_return;
  const eng::Random::Point2 r = Rng().insideUnitCircle();
  // The random point lies in a circle of radius 1, so range is the greatest scatter distance: with
  // range 100, the point (0.5, -0.2) moves the coin by (50, -20).
  const eng::Vector3 scatter = coin->position() + eng::Vector3(r.x * range, r.y * range, 0);
  if (currencyExpType == CurrencyExpType::kExpo) {
    pkg::tween::TweenPtr glide = pkg::tween::DOMove(coin.get(), scatter, expTime);
    glide->SetEase(eng::AnimationCurve(expCurve));
    auto landed = [glide] { return !glide->IsActive(); };
    co_await eng::WaitUntil(landed);
  } else {
    coin->SetPosition(scatter);
  }
  co_await eng::WaitForSeconds(timeToStop);
  if (!coin) co_return;
  if (!collectTarget) {
    Log::Error("UICurrencyCollect: no collectTarget; the coin stays where it scattered");
    co_return;
  }
  // The bend is a point in world space, not an offset from the coin, and stays at the origin for
  // flights other than kCommon. For kCommon its x takes the sign of the side of the holder the
  // coin scattered to: with randomBezierFac 2, a coin on the left gets x from -2 to 0 and y from 0
  // to 2.
  eng::Vector3 bend = eng::Vector3::zero();
  if (flyType == EnumFlyType::kCommon) {
    const float y = Rng().Range(0.0f, randomBezierFac);
    const bool leftOfHolder = PositionOf(parentOfCurrency).x > coin->position().x;
    const float x = leftOfHolder ? Rng().Range(-randomBezierFac, 0.0f) : Rng().Range(0.0f, randomBezierFac);
    bend = {x, y, 0};
  }
  FlySingle(coin.get(), index, CommonUtility::Bezier2(coin->position(), bend, collectTarget->position()));
}

void UICurrencyCollect::FlySingle(eng::Transform* obj, int, const CommonUtility::Bezier2& bezier) {
  if (!obj) return;
  // Scaling and flight share one random duration, so the coin reaches endScale as it arrives.
  // Despite its name, flyCurve eases the scaling and not the path.
  const float d = Rng().Range(minTimeToCollect, maxTimeToCollect);
  auto scale = pkg::tween::DOScale(obj, endScale, d);
  scale->SetEase(eng::AnimationCurve(flyCurve));
  Track(scale);

  // The tween callbacks hold references instead of raw pointers because the coin or this component
  // may be gone when they run.
  eng::Ref<eng::Transform> coin(obj);
  eng::Ref<UICurrencyCollect> self(this);
  auto flight = pkg::tween::Tweens::To(
      [coin, bezier](float t) {
        if (eng::Transform* c = coin.get()) c->SetPosition(bezier.GetPointAtTime(t));
      },
      0.0f, 1.0f, d);
  flight->SetLink(obj);
  flight->OnComplete([self, coin, d] {
    if (eng::Transform* c = coin.get()) {
      c->gameObject()->SetActive(false);
      // The coin vanishes at once but is destroyed only after ten times its flight duration: a
      // flight of 0.5 leaves a delay of 5.
      eng::Object::Destroy(c->gameObject(), d * 10);
    }
    UICurrencyCollect* effect = self.get();
    if (!effect) return;
    if (--effect->m_curLeftCnt <= 0 && effect->m_completeAction) {
      // The callback is copied before the call because it may start another PlayCurrencyFly, which
      // replaces m_completeAction while the old one is still running.
      const auto complete = effect->m_completeAction;
      complete();
    }
  });
  Track(flight);
}

void UICurrencyCollect::Track(pkg::tween::TweenPtr tween) {
  // Finished flights leave the list, which would otherwise grow with every coin.
  std::erase_if(tweener, [](const pkg::tween::TweenPtr& t) { return !t->IsActive(); });
  tweener.push_back(std::move(tween));
}

void UICurrencyCollect::CreateParent(const eng::Vector3& pos) {
  // Later runs find the same holder by name and only move it. Keeping the coins under one object
  // lets OnDisable remove them together.
  eng::Transform* holder = transform()->Find(kParentName);
  if (!holder) {
    eng::GameObject* go = eng::GameObject::Create(kParentName);
    holder = go->transform();
    holder->SetParent(transform(), false);
    holder->SetLocalScale(eng::Vector3::one());
  }
  holder->SetPosition(pos);
  parentOfCurrency = holder;
}

eng::Transform* UICurrencyCollect::CreateCurrencyObj() {
  eng::Transform* source = prefab.get();
  eng::Transform* holder = parentOfCurrency.get();
  // After OnDisable there is no holder, so a coin routine that starts late gets null and ends
  // without creating anything.
  if (!source || !holder) return nullptr;
  eng::GameObject* coin = eng::GameObject::Instantiate(source->gameObject(), holder, false);
  if (!coin) return nullptr;
  coin->SetActive(true);
  // Settling has to come before the position is written, or the copy may not take it as a move.
  UIPlacement::Settle(coin);
  coin->transform()->SetLocalScale(eng::Vector3::one());
  coin->transform()->SetPosition(holder->position());
  return coin->transform();
}

void UICurrencyCollect::KillTweens() {
  // The list is moved out first, so a callback that changes tweener during a Kill cannot disturb
  // this loop.
  const auto tweens = std::move(tweener);
  tweener.clear();
  for (const auto& t : tweens) t->Kill();
}

void UICurrencyCollect::OnDisable() {
  // Tweens are killed before the holder goes, so they stop moving coins that are about to be
  // destroyed with it.
  KillTweens();
  m_spawning = false;
  ani = {};
  if (eng::Transform* holder = transform()->Find(kParentName)) eng::Object::Destroy(holder->gameObject());
  parentOfCurrency = nullptr;
}

void UICurrencyCollect::OnDestroy() { KillTweens(); }

}  // namespace Kel
