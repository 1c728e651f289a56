#pragma once
#include <string>

namespace Kel {

// One column description of a table sheet.
class ElementVO {
 public:
  std::string name;
  std::string type;
  std::string comment;
  std::string value;
};

}  // namespace Kel
