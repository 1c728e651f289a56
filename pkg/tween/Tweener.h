#pragma once
#include <cmath>
#include <functional>
#include <memory>

#include "pkg/tween/Tween.h"

namespace pkg::tween {

// A tween of one value read and written through a getter and a setter. T needs +, - and
// multiplication by a float (float, vectors, colours). The start is read when the tween
// begins, so a tween started after another on the same value continues from where it left.
template <class T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  Tweener(Getter getter, Setter setter, T endValue, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(endValue) {}

  // Plays from endValue (the current value plus it when relative) to the current value,
  // putting the target at the start at once.
  std::shared_ptr<Tweener> From(bool relative = false) { return From(endSetting_, true, relative); }
  std::shared_ptr<Tweener> From(const T& fromValue, bool setImmediately = true, bool relative = false) {
    const T current = getter_();
    start_ = relative ? current + fromValue : fromValue;
    end_ = current;
    change_ = end_ - start_;
    MarkInitialized();
    if (setImmediately) setter_(start_);
    return Self();
  }
  // A new end, kept when the tween has begun; with snapStartValue the start is read again.
  std::shared_ptr<Tweener> ChangeEndValue(const T& end, bool snapStartValue = false) {
    endSetting_ = end;
    if (IsInitialized()) {
      if (snapStartValue) start_ = getter_();
      end_ = end;
      change_ = end_ - start_;
    }
    return Self();
  }
  // Round every written value to whole numbers (for float and vector values).
  std::shared_ptr<Tweener> SetSnapping(bool snapping = true) {
    snapping_ = snapping;
    return Self();
  }

  const T& startValue() const { return start_; }
  const T& endValue() const { return IsInitialized() ? end_ : endSetting_; }

 protected:
  void Initialize() override {
    start_ = getter_();
    end_ = isRelative() ? start_ + endSetting_ : endSetting_;
    change_ = end_ - start_;
  }

  void Render(int loop, float contentTime, int, float) override {
    float e = Eased(duration_ > 0 ? contentTime / duration_ : 1.0f);
    if (loopType() == LoopType::Incremental) e += static_cast<float>(loop);
    T value = start_ + change_ * e;
    if (snapping_) value = Snap(value);
    setter_(value);
  }

 private:
  std::shared_ptr<Tweener> Self() { return std::static_pointer_cast<Tweener>(shared_from_this()); }
  static T Snap(T v) {
    if constexpr (std::is_floating_point_v<T>) {
      return std::round(v);
    } else if constexpr (requires { v.x; v.y; v.z; v.w; }) {
      return T(std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w));
    } else if constexpr (requires { v.x; v.y; v.z; }) {
      return T(std::round(v.x), std::round(v.y), std::round(v.z));
    } else if constexpr (requires { v.x; v.y; }) {
      return T(std::round(v.x), std::round(v.y));
    } else {
      return v;
    }
  }

  Getter getter_;
  Setter setter_;
  T endSetting_;
  T start_{};
  T end_{};
  T change_{};
  bool snapping_ = false;
};

}  // namespace pkg::tween
