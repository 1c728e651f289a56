/*
 * Runs a dialog whose buttons carry actions supplied by the caller. Awake looks up the controls by
 * path, and Bind fills in the texts and attaches the actions. Bind skips controls that were not
 * found, so it has an effect only after Awake. A click runs the action first and then destroys the
 * dialog.
 */
#include "ui/screens/Alter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kel::Game {
namespace {

// Gives an empty Ref when the path doesn't exist; root itself must not be null.
template <class T>
eng::Ref<T> Find(eng::Transform* root, const char* path) {
  eng::Transform* t = root->Find(path);
  return eng::Ref<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

}  // namespace

ENG_REGISTER(Alter) {}

void Alter::Awake() {
  eng::Transform* t = transform();
  m_trans = eng::Ref<eng::Transform>(t);
  m_btnSure = Find<eng::Button>(t, "goBg/horizontal/btnSure");
  m_btnCancel = Find<eng::Button>(t, "goBg/horizontal/btnCancel");
  m_txtSure = Find<eng::Text>(t, "goBg/horizontal/btnSure/sureText");
  m_txtCancel = Find<eng::Text>(t, "goBg/horizontal/btnCancel/cancelText");
  m_txtTitle = Find<eng::Text>(t, "goBg/txtTitle");
  m_txtCtx = Find<eng::Text>(t, "goBg/txtContent");
}

void Alter::Bind(const std::string& title, const std::string& ctx, Action sure, Action cancel,
                 const std::string& txtSure, const std::string& txtCancel) {
  if (m_txtTitle) m_txtTitle->SetText(title);
  if (m_txtCtx) m_txtCtx->SetText(ctx);
  eng::Ref<Alter> self(this);
  // Captures self by reference because it runs only within this call; the listener below outlives
  // the call and therefore copies it.
  auto wire = [&self](const eng::Ref<eng::Button>& button, const eng::Ref<eng::Text>& label, Action action,
                      const std::string& text) {
    if (!button) return;
    if (!action) {
      button->gameObject()->SetActive(false);
      return;
    }
    if (label) label->SetText(text);
    // Listeners add up, so a second Bind on the same dialog would keep the earlier action as well.
    button->onClick().AddListener([self, action] {
      action();
      // The action may already have destroyed the dialog, so the Ref is checked again after it.
      if (Alter* alter = self.get()) alter->Close();
    });
  };
  wire(m_btnSure, m_txtSure, std::move(sure), txtSure);
  wire(m_btnCancel, m_txtCancel, std::move(cancel), txtCancel);
}

void Alter::Close() { eng::Object::Destroy(gameObject()); }

}  // namespace Kel::Game
