/*
 * Subscribes at begin and unsubscribes at end, with the event itself ending the step. The name is
 * kept in _message so that the listener is removed under the name it was added with, even if the
 * parameter has changed since.
 */
#include "stepflow/ops/ReceiveMessage.h"

#include "core/events/CrossCtxEvtManager.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/ops/OperationSupport.h"

namespace Kel {

ENG_REGISTER(ReceiveMessage) { b.Field("Message", &ReceiveMessage::Message).Field("Content", &ReceiveMessage::Content); }

void ReceiveMessage::OnInit() {
  Message.Bind(Flowchart());
  Content.Bind(Flowchart());
}

void ReceiveMessage::OnBegin() {
  _message = Message.GetValue();
  if (_message.empty()) {
    End(false);
    return;
  }
  // Owned by the flowchart: once it is destroyed the handler no longer runs.
  _handler = ObjEvtCallback(Flowchart(), [this](const std::any& payload) {
    // Written before End, so Content is already set when the step completes.
    Content.SetValue(ops::PayloadText(payload));
    End(false);
  });
  CrossCtxEvtManager::AddEvtListener(_message, _handler);
}

void ReceiveMessage::OnEnd() {
  // With an empty name nothing was subscribed.
  if (_message.empty()) return;
  CrossCtxEvtManager::RemoveEvtListener(_message, _handler);
  _handler = ObjEvtCallback();
}

}  // namespace Kel
