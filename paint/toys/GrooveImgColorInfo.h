#pragma once
#include <string>

#include "engine/object/TypeRegistry.h"

namespace Kel {

// A groove-box picture and its colour text.
class GrooveImgColorInfo : public eng::Serializable {
  ENG_TYPE(GrooveImgColorInfo, void)

 public:
  std::string imgName;
  std::string colorStr;
};

}  // namespace Kel
