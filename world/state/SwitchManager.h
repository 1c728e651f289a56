#pragma once
#include <map>

#include "core/singleton/Singleton.h"

namespace Kel {

// The game's feature switches: integer states by switch id (SwitchState).
class SwitchManager : public Singleton<SwitchManager> {
 public:
  void SetSwitch(int key, int value) { m_switch[key] = value; }
  // -1 for a switch nobody set.
  int GetSwitch(int key) const {
    auto it = m_switch.find(key);
    return it == m_switch.end() ? -1 : it->second;
  }

 private:
  friend class Singleton<SwitchManager>;
  SwitchManager() = default;
  std::map<int, int> m_switch;
};

}  // namespace Kel
