#pragma once
#include "core/sound/SoundAssets.h"

namespace Kel {

// The sound manager's clips and effect template from the bundle "Audio" (then the packaged
// resources "Audio/<name>"), for SoundMgr::SetAssets at start-up. Each asset found keeps
// its counted reference: the sound manager caches what it gets for its whole life.
SoundAssets SoundAssetsFromBundles();

}  // namespace Kel
