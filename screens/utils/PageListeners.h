#pragma once
#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/events/BusCallback.h"
#include "core/events/CrossCtxEvtManager.h"

namespace eng {
class GameObject;
}

namespace Kel {

// What a screen's mediator listens for on the cross-context bus while its page is open:
// each handler is bound to the page object (a page destroyed without closing runs none of
// them) and reaches the mediator only while it lives; Clear removes them all.
class PageListeners {
 public:
  template <class M>
  using Handler = void (M::*)(const std::any&);

  // Listens for each name of the table with its handler on the mediator.
  template <class M, size_t N>
  void Listen(eng::GameObject* page, const std::weak_ptr<M>& mediator,
              const std::pair<const char*, Handler<M>> (&table)[N]) {
    for (const auto& [name, method] : table) {
      auto run = [mediator, method = method](const std::any& payload) {
        if (auto self = mediator.lock()) ((*self).*method)(payload);
      };
      ObjEvtCallback callback = page ? ObjEvtCallback(page, std::move(run)) : ObjEvtCallback(std::move(run));
      CrossCtxEvtManager::AddEvtListener(name, callback);
      listeners_.emplace_back(name, std::move(callback));
    }
  }
  void Clear() {
    for (const auto& [name, callback] : listeners_) CrossCtxEvtManager::RemoveEvtListener(name, callback);
    listeners_.clear();
  }
  bool empty() const { return listeners_.empty(); }

 private:
  std::vector<std::pair<std::string, ObjEvtCallback>> listeners_;
};

}  // namespace Kel
