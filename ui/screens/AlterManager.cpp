/*
 * Creates dialogs from one template loaded at construction and remembers them so that they can be
 * closed together. ShowAlter clones the template, makes sure the clone has an Alter component,
 * binds texts and actions, and records it. It returns null when the template or the clone is
 * missing.
 */
#include "ui/screens/AlterManager.h"

#include "engine/scene/Transform.h"
#include "ui/screens/Alter.h"
#include "ui/view/UIRoot2d.h"
#include "ui/view/UITemplates.h"

namespace Kel::Game {

AlterManager::AlterManager() : template_(UITemplates::LoadTemplate("base", "alertView")) {}

Alter* AlterManager::ShowAlter(const std::string& title, const std::string& ctx, std::function<void()> sure,
                               std::function<void()> cancel, const std::string& txtSure, const std::string& txtCancel) {
  if (!template_) return nullptr;
  UIRoot2d* root = UIRoot2d::Instance();
  // Without a UI root the layer is null and the dialog is created without a parent.
  eng::Transform* layer = root ? root->GetLayerByIndex(static_cast<int>(UILayer::HighLayer)) : nullptr;
  eng::GameObject* go = eng::GameObject::Instantiate(template_.get(), layer, false);
  if (!go) return nullptr;
  go->transform()->SetLocalPosition(eng::Vector3::zero());
  go->transform()->SetLocalScale(eng::Vector3::one());
  Alter* alter = go->GetComponent<Alter>();
  // A component already on the template is reused, so the dialog doesn't get two.
  if (!alter) alter = go->AddComponent<Alter>();
  alter->Bind(title, ctx, std::move(sure), std::move(cancel), txtSure, txtCancel);
  alters_.push_back(eng::Ref<Alter>(alter));
  return alter;
}

void AlterManager::CloseAll() {
  // A dialog may have been closed by its own button before this, hence the check on each Ref.
  for (const auto& alter : alters_)
    if (Alter* a = alter.get()) a->Close();
  alters_.clear();
}

}  // namespace Kel::Game
