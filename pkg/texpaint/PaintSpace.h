#pragma once

namespace pkg::texpaint {

// Where a sphere painter measures its radius.
enum class PaintSpace {
  World,    // a ball around the hit point: every texel whose surface point lies inside it
  Texture,  // a disc around the hit's texture coordinate, the radius in texture units
};

}  // namespace pkg::texpaint
