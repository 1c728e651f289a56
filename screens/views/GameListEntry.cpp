#include "screens/views/GameListEntry.h"

#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/view/ViewBinder.h"

namespace Kel {

void GameListEntry::BindSingleUI(eng::GameObject* obj) {
  if (!obj) return;
  SetViewBinder(ViewBinder::Create(obj));
  SetGameObject(obj);
  FindElements();
}

void GameListEntry::FindByTypeName(eng::Ref<eng::Component>& field, const std::string& path, const char* typeName) {
  eng::GameObject* element = FindUI<eng::GameObject>(gameObject(), path);
  field = eng::Ref<eng::Component>(element ? element->GetComponent(typeName) : nullptr);
}

}  // namespace Kel
