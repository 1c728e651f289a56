#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Kel {

// A making method whose round cannot finish would leave the player stuck in it (a pour that
// never passes 90 degrees, a tearing time of 0): the builder refuses it. Every step
// flowchart in an object tree (a template's root, a scene's root) is read operation by
// operation as the game would load it, and each step that can tell (IFinishCheck) is asked.
class RoundCheck {
 public:
  // Empty when every round in the tree can finish; otherwise the first reason, naming the
  // object, the step and the operation.
  static std::string Check(const nlohmann::json& tree);
};

}  // namespace Kel
