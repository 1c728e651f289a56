#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/GameObject.h"
#include "ui/facade/Notification.h"

namespace Kel {

class Facade;

// A named participant that lists the notifications it wants and usually stands behind
// one page (its view component is the page's root object).
class Mediator : public std::enable_shared_from_this<Mediator> {
 public:
  static constexpr const char* NAME = "Mediator";

  explicit Mediator(std::string mediatorName = NAME, eng::GameObject* viewComponent = nullptr);
  virtual ~Mediator() = default;

  const std::string& MediatorName() const { return mediatorName_; }
  eng::GameObject* ViewComponent() const { return viewComponent_.get(); }
  void SetViewComponent(eng::GameObject* view) { viewComponent_ = eng::Ref<eng::GameObject>(view); }

  virtual void HandleNotification(const std::string& /*notificationName*/, const NotificationBody& /*body*/,
                                  const std::string& /*notiType*/) {}
  virtual std::vector<std::string> ListNotificationInterests() { return {}; }
  virtual void OnRegister() {}
  virtual void OnRemove() {}

  static Kel::Facade* Facade();
  void SendNotification(const std::string& name, const NotificationBody& body = {}, const std::string& notiType = "");

 private:
  std::string mediatorName_;
  eng::Ref<eng::GameObject> viewComponent_;
};

}  // namespace Kel
