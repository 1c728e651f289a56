/*
 * Registers two placeholder behaviours that add no fields of their own.
 */
#include "screens/ads/KMBPauseGameMusic.h"
#include "screens/ads/KMBRVButton.h"

namespace Kel {

ENG_REGISTER(KMBPauseGameMusic) {}
ENG_REGISTER(KMBRVButton) {}

}  // namespace Kel
