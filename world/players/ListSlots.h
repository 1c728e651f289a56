#pragma once
#include <vector>

#include "engine/object/Ref.h"

namespace eng {
class ScrollRect;
class Transform;
}  // namespace eng

namespace Kel {

class Player;

// The slots of a worker list: the children of a scroll list's content.
class ListSlots {
 public:
  // The slot at index; past the last one, copies of the last are made (a bare slot when
  // the list has none to copy). Null without a list's content.
  static eng::Transform* Get(eng::ScrollRect* list, int index);
  // Makes sure the first `count` slots exist and are shown, and lays the content out now, so
  // a slot just copied stands where the content's layout puts it.
  static void Prepare(eng::ScrollRect* list, int count);
  // Prepares a slot per worker and stands each worker on its slot, facing the camera, at
  // the given scale.
  static void Lay(eng::ScrollRect* list, const std::vector<eng::Ref<Player>>& workers, float scale);
  // Moves each worker onto its slot, as the list scrolls.
  static void Follow(eng::ScrollRect* list, const std::vector<eng::Ref<Player>>& workers);
};

}  // namespace Kel
