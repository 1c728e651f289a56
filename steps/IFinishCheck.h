#pragma once
#include <string>

namespace Kel {

// A making step whose settings, as a method template gives them, can keep its round from
// ever ending (or from making anything). The content builder asks every step of a method
// and refuses the template when one answers.
class IFinishCheck {
 public:
  virtual ~IFinishCheck() = default;
  // Empty when the step can end with its settings; otherwise why it cannot.
  virtual std::string WhyCannotFinish() const = 0;
};

}  // namespace Kel
