#pragma once

namespace Kel {

// The player's sound and vibration settings, stored as
// {"viberate": bool, "bgSound": number, "fxSound": number}. Shared: callers change the held
// record in place and then save it. A new record is all off; the base data's first start
// turns everything on.
struct LocalPreferenceData {
  bool viberate = false;
  double bgSound = 0.0;  // music on when above 0
  double fxSound = 0.0;  // effects on when above 0
};

}  // namespace Kel
