/*
 * Registers only the filter; Prepare in PaperScrollControl fills the rest.
 */
#include "toolkit/paper/ScrollMesh.h"

namespace Kel {

ENG_REGISTER(ScrollMesh) { b.Field("filter", &ScrollMesh::filter); }

}  // namespace Kel
