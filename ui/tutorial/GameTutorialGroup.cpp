#include "ui/tutorial/GameTutorialGroup.h"

#include "ui/tutorial/GameTutorialMgr.h"

namespace Kel {

ENG_REGISTER(GameTutorialGroup) { b.Field("tutorials", &GameTutorialGroup::tutorials); }

void GameTutorialGroup::Awake() {
  mgr = eng::Ref<GameTutorialMgr>(GameTutorialMgr::Instance());
  if (GameTutorialMgr* m = mgr.get())
    for (const auto& item : tutorials) m->RegisterTutorial(item);
}

void GameTutorialGroup::OnDestroy() {
  GameTutorialMgr* m = mgr.get();
  if (!m || !m->gameObject() || !m->gameObject()->alive()) return;
  for (const auto& item : tutorials) m->UnregisterTutorial(item);
}

}  // namespace Kel
