/*
 * Links a view to its page object and that object's ViewBinder, and supplies the path lookup
 * behind FindUI and the short names the binders compare.
 */
#include "ui/view/GameView.h"

#include "core/log/Log.h"
#include "ui/view/ViewBinder.h"

namespace Kel {

GameView::GameView(eng::GameObject* obj) {
  if (!obj) return;
  ViewBinder* binder = obj->GetComponent<ViewBinder>();
  if (!binder) binder = obj->AddComponent<ViewBinder>();
  vb_ = eng::Ref<ViewBinder>(binder);
  obj_ = eng::Ref<eng::GameObject>(obj);
}

ViewBinder* GameView::vb() const { return vb_.get(); }

void GameView::SetViewBinder(ViewBinder* binder) { vb_ = eng::Ref<ViewBinder>(binder); }

std::string GameView::ShortName(const std::string& fullTypeName) {
  // For "Kel.GameView" the point is at 3, so the result starts at 4: "GameView". A name ending in
  // a point gives an empty string.
  const size_t dot = fullTypeName.rfind('.');
  if (dot == std::string::npos || dot == 0) return fullTypeName;
  return fullTypeName.substr(dot + 1);
}

eng::GameObject* GameView::FindObject(eng::GameObject* root, const std::string& path) {
  // A null root is logged and answered like a path that is not found.
  eng::Transform* t = root ? root->transform()->Find(path) : nullptr;
  if (!t) {
    Log::Info("can't not find " + path);
    return nullptr;
  }
  return t->gameObject();
}

}  // namespace Kel
