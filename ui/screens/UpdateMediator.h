#pragma once
#include <memory>

#include "ui/screens/UpdateBaseMediator.h"

namespace Kel::Game {

class UpdateView;

// The mediator of the update page: binds the page's bar and percentage text.
class UpdateMediator : public UpdateBaseMediator {
 public:
  static constexpr const char* NameMediator = "UpdateMediator";

  explicit UpdateMediator(eng::GameObject* viewComponent = nullptr)
      : UpdateBaseMediator(NameMediator, viewComponent) {}

  std::shared_ptr<UpdateView> view;

  void WinClose() override { BaseUnBindUIEvent(); }

 protected:
  void BindUIData() override;
};

}  // namespace Kel::Game
