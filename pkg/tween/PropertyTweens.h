#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "pkg/tween/Tweens.h"

namespace pkg::tween {

// Tweens of the properties of UI and render objects, for any engine type with the usual
// accessors: sizeDelta()/SetSizeDelta (rect size), anchoredPosition()/SetAnchoredPosition,
// alpha()/SetAlpha (a canvas group's opacity) or color()/SetColor (a graphic's colour). Each
// targets the object and dies with it.
namespace detail {
template <class T, class Obj, class Get, class Set>
std::shared_ptr<Tweener<T>> PropertyTween(Obj* obj, Get get, Set set, const T& end, float duration) {
  eng::Ref<Obj> ref(obj);
  auto tween = Tweens::To<T>([ref, get] { return ref ? get(*ref.get()) : T{}; },
                             [ref, set](const T& v) {
                               if (ref) set(*ref.get(), v);
                             },
                             end, duration);
  tween->SetTarget(obj);
  tween->SetLink(obj);
  return tween;
}
}  // namespace detail

template <class Rect>
std::shared_ptr<Tweener<eng::Vector2>> DOSizeDelta(Rect* rect, const eng::Vector2& end, float duration,
                                                   bool snapping = false) {
  auto tween = detail::PropertyTween<eng::Vector2>(
      rect, [](Rect& r) { return eng::Vector2(r.sizeDelta()); },
      [](Rect& r, const eng::Vector2& v) { r.SetSizeDelta(v); }, end, duration);
  tween->SetSnapping(snapping);
  return tween;
}

template <class Rect>
std::shared_ptr<Tweener<eng::Vector2>> DOAnchorPos(Rect* rect, const eng::Vector2& end, float duration,
                                                   bool snapping = false) {
  auto tween = detail::PropertyTween<eng::Vector2>(
      rect, [](Rect& r) { return eng::Vector2(r.anchoredPosition()); },
      [](Rect& r, const eng::Vector2& v) { r.SetAnchoredPosition(v); }, end, duration);
  tween->SetSnapping(snapping);
  return tween;
}

// Opacity: a canvas group's alpha, or the alpha of a graphic's colour.
template <class Target>
std::shared_ptr<Tweener<float>> DOFade(Target* target, float endAlpha, float duration) {
  if constexpr (requires(Target& t) { t.alpha(); }) {
    return detail::PropertyTween<float>(
        target, [](Target& t) { return float(t.alpha()); }, [](Target& t, const float& a) { t.SetAlpha(a); },
        endAlpha, duration);
  } else {
    return detail::PropertyTween<float>(
        target, [](Target& t) { return t.color().a; },
        [](Target& t, const float& a) {
          eng::Color c = t.color();
          c.a = a;
          t.SetColor(c);
        },
        endAlpha, duration);
  }
}

template <class Target>
std::shared_ptr<Tweener<eng::Color>> DOColor(Target* target, const eng::Color& end, float duration) {
  return detail::PropertyTween<eng::Color>(
      target, [](Target& t) { return eng::Color(t.color()); }, [](Target& t, const eng::Color& c) { t.SetColor(c); },
      end, duration);
}

}  // namespace pkg::tween
