#pragma once
#include <string>

namespace eng {
class Text;
}

namespace Kel {

// Short colour codes in display texts ("#G", "#Y", ...) turned into rich-text colour tags.
class TextExtention {
 public:
  // The result depends on origin alone; text is the component it is shown in. A text
  // without codes comes back unchanged.
  static std::string Fix(const eng::Text* text, const std::string& origin);
  static bool IsColorSymbol(const std::string& str);
  // "#ffffff" for anything that is not a colour code.
  static std::string GetColorSymbol(const std::string& str);
};

}  // namespace Kel
