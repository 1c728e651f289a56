#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Kel {

// The click listeners a widget added to buttons it does not own, so that it can take them
// off again when it goes first.
class ButtonListeners {
 public:
  void Add(eng::Button* button, std::function<void()> listener) {
    if (!button) return;
    const int id = button->onClick().AddListener(std::move(listener));
    if (id) entries_.emplace_back(eng::Ref<eng::Button>(button), id);
  }
  void RemoveAll() {
    for (auto& [button, id] : entries_)
      if (eng::Button* b = button.get()) b->onClick().RemoveListener(id);
    entries_.clear();
  }

 private:
  std::vector<std::pair<eng::Ref<eng::Button>, int>> entries_;
};

}  // namespace Kel
