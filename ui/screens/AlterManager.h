#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace Kel::Game {

class Alter;

// A plain dialog factory: dialogs from the template "alertView" of bundle "base", placed
// under the UI root's high layer.
class AlterManager {
 public:
  AlterManager();
  Alter* ShowAlter(const std::string& title, const std::string& ctx, std::function<void()> sure,
                   std::function<void()> cancel, const std::string& txtSure, const std::string& txtCancel);
  void CloseAll();
  const std::vector<eng::Ref<Alter>>& alters() const { return alters_; }

 private:
  std::vector<eng::Ref<Alter>> alters_;
  eng::Ref<eng::GameObject> template_;
};

}  // namespace Kel::Game
