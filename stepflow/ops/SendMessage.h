#pragma once
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"
#include "stepflow/StringParameter.h"

namespace Kel {

// Publishes the cross-context event named by Message with the Content text as payload (an
// empty name publishes nothing) and completes.
class SendMessage : public StepOperation {
  ENG_TYPE(SendMessage, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/SendMessage"};
  StringParameter Message;
  StringParameter Content;
  std::string Intro() const override { return "发送消息"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
};

}  // namespace Kel
