/*
 * Requests the next scene asynchronously, so Start returns without waiting for it.
 */
#include "core/app/InitLoader.h"

#include "engine/scene/SceneManager.h"

namespace Kel {

ENG_REGISTER(InitLoader) {}

void InitLoader::Start() { eng::SceneManager::Get().LoadSceneAsync(kInitScene, eng::LoadSceneMode::Single); }

}  // namespace Kel
