#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Kel {

class ViewBinder;

// The base of page views and list-item views: the link to the page object and its
// binder, and widgets found by path. A page view's constructor loads its page object; its
// Start (called by the page manager) finds the widgets and registers its mediator.
class GameView : public std::enable_shared_from_this<GameView> {
 public:
  static constexpr const char* kFullTypeName = "Kel.GameView";

  GameView() = default;
  // Takes the object's ViewBinder, adding one when missing.
  explicit GameView(eng::GameObject* obj);
  virtual ~GameView() = default;
  GameView(const GameView&) = delete;
  GameView& operator=(const GameView&) = delete;

  virtual const char* FullTypeName() const { return kFullTypeName; }
  // The full name after its last '.', unless that point is the first character.
  static std::string ShortName(const std::string& fullTypeName);

  virtual void BindUI() {}
  virtual void BindSingleUI(eng::GameObject* /*obj*/) {}
  virtual void Start() {}

  ViewBinder* vb() const;
  void SetViewBinder(ViewBinder* binder);
  eng::GameObject* gameObject() const { return obj_.get(); }
  void SetGameObject(eng::GameObject* obj) { obj_ = eng::Ref<eng::GameObject>(obj); }

  // The component T of the descendant at `path` under root (the object itself for
  // eng::GameObject); null after the line "can't not find <path>" when the path leads
  // nowhere.
  template <class T>
  static T* FindUI(eng::GameObject* root, const std::string& path) {
    eng::GameObject* go = FindObject(root, path);
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, eng::GameObject>) return go;
    else return go->GetComponent<T>();
  }

  std::any data;

 protected:
  static eng::GameObject* FindObject(eng::GameObject* root, const std::string& path);

  eng::Ref<ViewBinder> vb_;
  eng::Ref<eng::GameObject> obj_;
};

}  // namespace Kel
