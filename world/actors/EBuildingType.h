#pragma once

namespace Kel {

enum class EBuildingType { Unknown = 0, House = 1 };

}  // namespace Kel
