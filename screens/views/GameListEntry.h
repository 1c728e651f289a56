#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "ui/view/GameView.h"

namespace Kel {

// The base of the level screen's list entries: an entry is made with the plain view
// constructor, then BindSingleUI with its scene object takes (or adds) the object's view
// binder, keeps binder and object, and finds the entry's elements by path below it. An
// entry has no mediator.
class GameListEntry : public GameView {
 public:
  void BindSingleUI(eng::GameObject* obj) override;

 protected:
  virtual void FindElements() = 0;

  template <class T>
  void Find(eng::Ref<T>& field, const std::string& path) {
    field = eng::Ref<T>(FindUI<T>(gameObject(), path));
  }
};

}  // namespace Kel
