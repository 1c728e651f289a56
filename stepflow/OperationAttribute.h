#pragma once
#include <string>
#include <utility>

namespace Kel {

// Where the flowchart editor offers an operation class: a group, a slash and an entry name
// ("Flowchart/SkipSteps"). Operation classes keep one as a static member.
struct OperationAttribute {
  explicit OperationAttribute(std::string menuItem) : MenuItem(std::move(menuItem)) {}
  std::string MenuItem;
};

}  // namespace Kel
