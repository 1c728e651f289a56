#pragma once

namespace Kel {

// What occupies a cell of the idle world.
enum class EClearItemType { KNone = 0, KGrassItem = 1, KWoodenItem = 2, KStoneItem = 3, KBoxItem = 4, KBuilding = 5 };

}  // namespace Kel
