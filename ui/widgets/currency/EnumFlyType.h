#pragma once

namespace Kel {

// The path of a flying coin: bent at random, or bent towards the world origin.
enum class EnumFlyType { kCommon = 1, kLine = 2 };

}  // namespace Kel
