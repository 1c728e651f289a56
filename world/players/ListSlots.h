#pragma once

namespace eng {
class ScrollRect;
class Transform;
}  // namespace eng

namespace Kel {

// The slots of a worker list: the children of a scroll list's content.
class ListSlots {
 public:
  // The slot at index; past the last one, copies of the last are made (a bare slot when
  // the list has none to copy). Null without a list's content.
  static eng::Transform* Get(eng::ScrollRect* list, int index);
  // Makes sure the first `count` slots exist and are shown, and lays the content out now, so
  // a slot just copied stands where the content's layout puts it.
  static void Prepare(eng::ScrollRect* list, int count);
};

}  // namespace Kel
