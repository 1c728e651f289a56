/*
 * Forwards a component's queries and messages to the game object that owns it, and takes the
 * component out of that owner's list on destruction.
 */
#include "engine/scene/Component.h"

namespace eng {

ENG_REGISTER(Component) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SendMessage(std::string_view method, const std::any& arg) const {
  if (gameObject_) gameObject_->SendMessage(method, arg);
}

void Component::DestroyNow() {
  // Marked first, so lookups that skip dead components stop finding it.
  MarkDead();
  if (gameObject_) gameObject_->RemoveComponent(this);
}

}  // namespace eng
