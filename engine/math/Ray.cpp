/*
 * Writes a ray's origin and direction as text, for direct use and for streams.
 */
#include "engine/math/Ray.h"

#include <ostream>

namespace eng {

std::string Ray::ToString() const { return "Origin: " + origin_.ToString() + ", Dir: " + direction_.ToString(); }

std::ostream& operator<<(std::ostream& out, const Ray& ray) { return out << ray.ToString(); }

}  // namespace eng
