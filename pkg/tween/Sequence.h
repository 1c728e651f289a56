#pragma once
#include <memory>
#include <vector>

#include "pkg/tween/Tween.h"

namespace pkg::tween {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

// Tweens, pauses and callbacks laid out on one timeline and played as one tween. A tween
// placed in a sequence belongs to it: it is no longer updated, paused or killed on its own
// (an endless one plays once). Each nested tween reads its start when the timeline reaches it.
class Sequence : public Tween {
 public:
  Sequence();

  // After everything so far.
  SequencePtr Append(const TweenPtr& tween);
  // Before everything so far, which moves on by its length.
  SequencePtr Prepend(const TweenPtr& tween);
  // At the same time as the last appended or inserted tween.
  SequencePtr Join(const TweenPtr& tween);
  SequencePtr Insert(float atPosition, const TweenPtr& tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(TweenCallback callback);
  SequencePtr PrependCallback(TweenCallback callback);
  SequencePtr InsertCallback(float atPosition, TweenCallback callback);

 protected:
  void Render(int loop, float contentTime, int fromLoop, float fromTime) override;
  // Its callbacks and nested tweens too.
  void ReleaseCallbacks() override;

 private:
  struct Item {
    float start = 0;
    TweenPtr tween;           // or a callback
    TweenCallback callback;
    bool fired = false;
  };
  SequencePtr Self();
  bool Adopt(const TweenPtr& tween);
  void Place(float start, const TweenPtr& tween);
  void Shift(float by);
  float ItemLength(const Item& item) const;
  // Moves the timeline from one content time to another, nested tweens in timeline order.
  void Move(float from, float to);

  std::vector<Item> items_;
  float lastStart_ = 0;
};

}  // namespace pkg::tween
