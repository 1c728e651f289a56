#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stepflow/StepParameter.h"

namespace Kel {

class StepFlowchart;

// The named flowchart parameters through which the making steps hand objects, textures,
// numbers and texts to later steps, with the one type each name has in every method.
class ToyStepParameters {
 public:
  struct Entry {
    const char* name;
    StepParameter::ParameterType type;
  };

  static constexpr const char* GoModel = "GoModel";
  static constexpr const char* GoOut = "GoOut";
  static constexpr const char* ToyType = "ToyType";
  static constexpr const char* ModelName = "ModelName";
  static constexpr const char* EndColorTex = "endColorTex";
  static constexpr const char* TexColor = "TexColor";
  static constexpr const char* AnalyseStr = "analyseStr";
  static constexpr const char* ColorId = "colorId";
  static constexpr const char* SoftBody = "SoftBody";

  static std::span<const Entry> All();
  // The table's entry for a name, or null for a name the steps do not share.
  static const Entry* Find(std::string_view name);
  // One line per parameter of the flowchart whose name the table holds with another type;
  // empty when the flowchart agrees with the table.
  static std::vector<std::string> Check(const StepFlowchart& flowchart);
};

}  // namespace Kel
