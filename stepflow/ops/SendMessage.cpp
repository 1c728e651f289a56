/*
 * Reads the flowchart-bound texts at begin, publishes and ends in the same call.
 */
#include "stepflow/ops/SendMessage.h"

#include "core/events/CrossCtxEvtManager.h"

namespace Kel {

ENG_REGISTER(SendMessage) { b.Field("Message", &SendMessage::Message).Field("Content", &SendMessage::Content); }

void SendMessage::OnInit() {
  Message.Bind(Flowchart());
  Content.Bind(Flowchart());
}

void SendMessage::OnBegin() {
  const std::string message = Message.GetValue();
  // Content travels inside a std::any, the form PayloadText unpacks for ReceiveMessage.
  if (!message.empty()) CrossCtxEvtManager::PubEvt(message, std::any(Content.GetValue()));
  End(false);
}

}  // namespace Kel
