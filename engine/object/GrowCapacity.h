#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace eng {

// Room for `count` elements, at least doubling when it grows: a buffer refilled every frame
// (assign, or clear and resize) to a slowly rising count then reallocates only now and then,
// where assign alone would reallocate to the exact count each time.
template <class T, class A>
void GrowCapacity(std::vector<T, A>& v, size_t count) {
  if (count > v.capacity()) v.reserve(std::max(count, 2 * v.capacity()));
}

}  // namespace eng
