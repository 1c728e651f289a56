#include "ui/view/BehaviourBinder.h"

namespace Kel {

ENG_REGISTER(BehaviourBinder) {}

void BehaviourBinder::Start() { Run(startCallback); }
void BehaviourBinder::Update() { Run(updateCallback); }
void BehaviourBinder::FixedUpdate() { Run(fixedUpdateCallback); }
void BehaviourBinder::LateUpdate() { Run(lateUpdateCallback); }

}  // namespace Kel
