/*
 * Lays tweens and callbacks out on one timeline and drives them as a single tween. The building
 * calls adopt a tween, place it at a start time and stretch duration_ to hold it. Playing turns
 * each Render into one or more Moves, which seek nested tweens to their local time and fire
 * callbacks. A length is read when its tween is added, so set delay and loops before that.
 */
#include "pkg/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/console/Console.h"
#include "pkg/tween/TweenManager.h"

namespace pkg::tween {

Sequence::Sequence() : Tween(0) {}

SequencePtr Sequence::Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!tween || !tween->IsActive()) return false;
  if (tween.get() == this || tween->inSequence() || tween->started_) {
    eng::Console::Error("a tween that has begun or already sits in a sequence cannot be added to one");
    return false;
  }
  tween->sequence_ = this;
  // An endless tween would have an infinite length and leave no place for what follows.
  if (tween->loops_ < 0) tween->loops_ = 1;
  if (TweenManager* manager = TweenManager::Find()) manager->NoteKilled();  // drop it from the free list
  return true;
}

float Sequence::ItemLength(const Item& item) const {
  return item.tween ? item.tween->Delay() + item.tween->FullDuration() : 0.0f;
}

void Sequence::Place(float start, const TweenPtr& tween) {
  Item item;
  item.start = start;
  item.tween = tween;
  items_.push_back(item);
  lastStart_ = start;
  duration_ = std::max(duration_, start + ItemLength(items_.back()));
}

void Sequence::Shift(float by) {
  for (Item& item : items_) item.start += by;
  duration_ += by;
  lastStart_ += by;
}

SequencePtr Sequence::Append(const TweenPtr& tween) {
  if (Adopt(tween)) Place(duration_, tween);
  return Self();
}

SequencePtr Sequence::Prepend(const TweenPtr& tween) {
  if (!Adopt(tween)) return Self();
  // The length is read after Adopt, which has made an endless tween finite.
  Shift(tween->Delay() + tween->FullDuration());
  Place(0, tween);
  return Self();
}

SequencePtr Sequence::Join(const TweenPtr& tween) {
  if (Adopt(tween)) Place(lastStart_, tween);
  return Self();
}

SequencePtr Sequence::Insert(float atPosition, const TweenPtr& tween) {
  if (Adopt(tween)) Place(std::max(0.0f, atPosition), tween);
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
  return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  Shift(std::max(0.0f, seconds));
  return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback callback) { return InsertCallback(duration_, std::move(callback)); }

SequencePtr Sequence::PrependCallback(TweenCallback callback) { return InsertCallback(0, std::move(callback)); }

// lastStart_ stays as it is, so a Join after a callback still pairs with the last tween placed.
SequencePtr Sequence::InsertCallback(float atPosition, TweenCallback callback) {
  Item item;
  item.start = std::max(0.0f, atPosition);
  item.callback = std::move(callback);
  items_.push_back(std::move(item));
  duration_ = std::max(duration_, items_.back().start);
  return Self();
}

void Sequence::Move(float from, float to) {
  // The sequence's own ease bends its timeline.
  if (duration_ > 0 && (ease() != Ease::Linear && ease() != Ease::Unset)) {
    from = Eased(from / duration_) * duration_;
    to = Eased(to / duration_) * duration_;
  }
  const bool forward = to >= from;
  auto visit = [&](Item& item) {
    if (!IsActive()) return;
    if (!item.tween) {
      // Fires once when the timeline reaches it; a move back to before its start arms it again
      // without calling it.
      if (forward && !item.fired && item.start <= to) {
        item.fired = true;
        if (item.callback) item.callback();
      } else if (!forward && item.start > to) {
        item.fired = false;
      }
      return;
    }
    Tween& t = *item.tween;
    if (!t.IsActive()) return;
    // A tween placed at 1 with a delay of 0.5 is at 0.5 when the timeline is at 2.
    const float local = std::clamp(to - item.start - t.Delay(), 0.0f, t.FullDuration());
    if (!t.IsInitialized() && to - item.start - t.Delay() < 0) return;  // not reached yet
    // Tweens already in place are left alone, so a finished one does not keep overwriting a value
    // that a later one now drives.
    if (t.IsInitialized() && local == t.position_) return;
    t.Seek(local);
  };
  // Items run in the order they were added and in reverse going back, so on a rewind the first
  // added of two tweens on one value writes last.
  if (forward)
    for (size_t i = 0; i < items_.size(); ++i) visit(items_[i]);
  else
    for (size_t i = items_.size(); i-- > 0;) visit(items_[i]);
}

void Sequence::Render(int loop, float contentTime, int fromLoop, float fromTime) {
  if (loop == fromLoop) {
    Move(fromTime, contentTime);
    return;
  }
  const bool yoyo = loopType() == LoopType::Yoyo;
  auto startOf = [&](int l) { return yoyo && l % 2 == 1 ? duration_ : 0.0f; };
  auto endOf = [&](int l) { return yoyo && l % 2 == 1 ? 0.0f : duration_; };
  // Crossing into another loop finishes the old one first. With a duration of 2, going from 1.8 to
  // 0.3 of the next loop moves 1.8 to 2, 2 to 0, then 0 to 0.3; under Yoyo the middle move stays
  // at 2.
  if (loop > fromLoop) {
    Move(fromTime, endOf(fromLoop));
    Move(endOf(fromLoop), startOf(loop));
  } else {
    Move(fromTime, startOf(fromLoop));
    Move(startOf(fromLoop), endOf(loop));
  }
  Move(loop > fromLoop ? startOf(loop) : endOf(loop), contentTime);
}

void Sequence::ReleaseCallbacks() {
  Tween::ReleaseCallbacks();
  std::vector<Item> released = std::exchange(items_, {});
}

}  // namespace pkg::tween
