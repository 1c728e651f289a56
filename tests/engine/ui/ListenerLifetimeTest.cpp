/*
 * Checks that a destroyed page is freed although it is part of a ring of references: the page
 * keeps its controls, their listeners keep copies of a Ref to the page, and a count of owners
 * alone would not fall to zero.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace eng {
namespace {

// A page that keeps its button and is called back by it: the usual shape of a dialog.
class Dialog : public Behaviour {
  ENG_TYPE(Dialog, Behaviour)
 public:
  Ref<Button> button;
  Ref<Slider> slider;
};
ENG_REGISTER(Dialog) {}

TEST(ListenerLifetimeTest, AClosedPageIsFreedEvenWhenItsControlsCallItBack) {
  std::weak_ptr<Object> page;
  {
    Engine engine;
    engine.scenes().RegisterScene("s", [](Scene&) { return true; });
    engine.scenes().LoadScene("s");
    GameObject* go = GameObject::Create("dialog");
    auto* dialog = go->AddComponent<Dialog>();
    dialog->button = go->AddComponent<Button>();
    dialog->slider = go->AddComponent<Slider>();
    {
      Ref<Dialog> self(dialog);
      dialog->button->onClick().AddListener([self] { (void)self; });
      dialog->slider->onValueChanged().AddListener([self](float) { (void)self; });
    }
    // A weak pointer watches the page without keeping it alive. It is read while the engine still
    // exists, so the engine's shutdown cannot be what frees the page.
    page = dialog->weak_from_this();
    Object::Destroy(go);
    engine.RunFrames(2, 0.016);
    EXPECT_TRUE(page.expired()) << "the listeners kept the dead page alive";
  }
}

}  // namespace
}  // namespace eng
