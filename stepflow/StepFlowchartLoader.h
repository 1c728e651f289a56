#pragma once
#include <memory>
#include <string_view>

namespace eng {
class GameObject;
}

namespace Kel {

// Loads an object template that carries flowcharts and refuses it, with one error line on
// the engine console naming the template, the object and the step, when a flowchart in it
// holds an empty operation entry, an operation of an unknown class, a wire outside its
// step's operations or a binding whose parameter has another type. Every template read
// from a bundle is loaded this way (it is the loader of the template kind).
class StepFlowchartLoader {
 public:
  static std::shared_ptr<eng::GameObject> Load(std::string_view text, std::string_view source);
  // Validates every flowchart of a tree loaded some other way; false (logged) on the first fault.
  static bool ValidateTree(const eng::GameObject& root, std::string_view source);
};

}  // namespace Kel
