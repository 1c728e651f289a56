#pragma once
#include "core/events/BusCallback.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"
#include "stepflow/StringParameter.h"

namespace Kel {

// Waits for the cross-context event named by Message, writes its payload's text into Content
// and completes; an empty name completes at once.
class ReceiveMessage : public StepOperation {
  ENG_TYPE(ReceiveMessage, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Flowchart/ReceiveMessage"};
  StringParameter Message;
  StringParameter Content;
  std::string Intro() const override { return "接收消息"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
  void OnEnd() override;

 private:
  std::string _message;
  ObjEvtCallback _handler;
};

}  // namespace Kel
