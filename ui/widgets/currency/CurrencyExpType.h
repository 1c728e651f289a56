#pragma once

namespace Kel {

// How collected coins scatter: one per frame jumping into place, or all at once gliding.
enum class CurrencyExpType { kStep = 0, kExpo = 1 };

}  // namespace Kel
