#pragma once
#include <map>
#include <memory>

#include "core/fsm/FSMState.h"
#include "core/log/Log.h"

namespace Kel {

// An owner's states keyed by id; FSMUpdate (once a frame) executes only the current one.
// Bad requests (an unknown id, a duplicate id, a state without an id) write an error line
// and change nothing.
template <class EntityType, class TransitionId>
class FSMMachine {
 public:
  using State = FSMState<EntityType, TransitionId>;

  explicit FSMMachine(EntityType owner) : m_owner(owner) {}

  // Hands the owner to the state and keeps it under its id. A null state is returned as is.
  std::shared_ptr<State> RegisterState(std::shared_ptr<State> state) {
    if (!state) return state;
    const TransitionId id = state->StateID();
    if (state->missingStateID()) return nullptr;
    if (m_stateDic.count(id)) {
      Log::Error("An item with the same key has already been added.");
      return nullptr;
    }
    state->RegisterState(m_owner);
    m_stateDic.emplace(id, state);
    return state;
  }

  std::shared_ptr<State> GetState(const TransitionId& stateID) const {
    auto it = m_stateDic.find(stateID);
    if (it == m_stateDic.end()) {
      Log::Error("There is no State assiciated with that definition");
      return nullptr;
    }
    return it->second;
  }

  std::shared_ptr<State> ChangeState(const TransitionId& stateID) {
    std::shared_ptr<State> state = GetState(stateID);
    if (!state) return nullptr;  // the current state stays
    return ChangeState(state);
  }

  std::shared_ptr<State> ChangeState(std::shared_ptr<State> newState) {
    if (newState == m_currentState) return newState;
    m_previousState = m_currentState;
    if (m_currentState) m_currentState->Exit();
    m_currentState = newState;
    if (m_currentState) m_currentState->Enter();
    return newState;
  }

  // The current state's id, or the id type's default before the first change.
  TransitionId GetCurrentState() const { return m_currentState ? m_currentState->StateID() : TransitionId{}; }

  void FSMUpdate() {
    // Held for the call: an Execute that moves the machine on may drop the last reference.
    if (std::shared_ptr<State> running = m_currentState) running->Execute();
  }

  const std::shared_ptr<State>& currentState() const { return m_currentState; }
  const std::shared_ptr<State>& previousState() const { return m_previousState; }
  EntityType owner() const { return m_owner; }

 private:
  EntityType m_owner;
  std::shared_ptr<State> m_currentState;
  std::shared_ptr<State> m_previousState;
  std::map<TransitionId, std::shared_ptr<State>> m_stateDic;
};

}  // namespace Kel
