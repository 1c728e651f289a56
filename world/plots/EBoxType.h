#pragma once

namespace Kel {

// The kind of a reward box: it chooses the box template.
enum class EBoxType { KNone = 0, KCommon = 1, KSpceil = 2 };

}  // namespace Kel
