/*
 * Ties a list entry to its scene object; a null object leaves the entry unchanged.
 */
#include "screens/views/GameListEntry.h"

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/view/ViewBinder.h"

namespace Kel {

void GameListEntry::BindSingleUI(eng::GameObject* obj) {
  if (!obj) return;
  SetViewBinder(ViewBinder::Create(obj));
  SetGameObject(obj);
  // Comes last, because Find searches below the object stored just above.
  FindElements();
}

}  // namespace Kel
