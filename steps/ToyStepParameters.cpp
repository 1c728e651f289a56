/*
 * Holds the fixed table of parameter names and types that the making steps share, and checks
 * flowcharts against it. Find searches the table by exact name, and Check runs each of a
 * flowchart's parameters through Find, turning type mismatches into readable lines. Nothing here
 * changes the flowchart.
 */
#include "steps/ToyStepParameters.h"

#include "stepflow/StepFlowchart.h"

namespace Kel {

namespace {

using Type = StepParameter::ParameterType;

// Names are matched by case, so "colorId" and "ColorId" would be different parameters. A changed
// type here makes Check report each flowchart that still declares the old one.
constexpr ToyStepParameters::Entry kTable[] = {
    {"PointOut", Type::GameObject},       {"PointModel", Type::GameObject},     {"GoOut", Type::GameObject},
    {"GoModel", Type::GameObject},        {"ToyType", Type::Integer},           {"ColorPen", Type::GameObject},
    {"Dragger", Type::GameObject},        {"DrawColorCtrlGo", Type::GameObject}, {"endColorTex", Type::Texture},
    {"ThrowPos", Type::GameObject},       {"EndScenePos", Type::GameObject},    {"SoftBody", Type::GameObject},
    {"PickHand", Type::GameObject},       {"PrintRay", Type::GameObject},       {"PartocleParent", Type::GameObject},
    {"Texture", Type::Texture},           {"GrooveBox", Type::GameObject},      {"CupWafer1", Type::GameObject},
    {"Key", Type::GameObject},            {"ModelName", Type::String},          {"GoTipLine", Type::GameObject},
    {"GoPaint", Type::GameObject},        {"TexColor", Type::Texture},          {"packageTape", Type::GameObject},
    {"scissorGo", Type::GameObject},      {"drawTape", Type::GameObject},       {"drawHitscreen", Type::GameObject},
    {"drawPen", Type::GameObject},        {"packagFace", Type::GameObject},     {"colorId", Type::Integer},
    {"tapeFace", Type::GameObject},       {"analyseStr", Type::String},         {"objPlayer", Type::GameObject},
    {"isSquishy", Type::Boolean},         {"isTape", Type::Boolean},            {"isCandyFloss", Type::Boolean},
    {"isGrooveBox", Type::Boolean},       {"tapeToyPos", Type::GameObject},     {"ColliderPool", Type::GameObject},
    {"RavageToyPos", Type::GameObject},
};

}  // namespace

// The table is a constant with static lifetime, so the span, and the entry pointers Find returns,
// stay valid for the whole run.
std::span<const ToyStepParameters::Entry> ToyStepParameters::All() { return kTable; }

const ToyStepParameters::Entry* ToyStepParameters::Find(std::string_view name) {
  for (const Entry& entry : All())
    if (name == entry.name) return &entry;
  return nullptr;
}

std::vector<std::string> ToyStepParameters::Check(const StepFlowchart& flowchart) {
  std::vector<std::string> problems;
  for (const StepParameter& parameter : flowchart.Parameters) {
    const Entry* entry = Find(parameter.Name);
    // Names outside the table are the flowchart's own business and pass. For example, "ToyType" as
    // Integer passes, "ToyType" as String adds a line, and a table name that the flowchart lacks
    // is not reported.
    if (!entry || entry->type == parameter.Type) continue;
    problems.push_back("parameter \"" + parameter.Name + "\" is " + std::string(StepParameter::TypeName(parameter.Type)) +
                       "; the making steps share it as " + std::string(StepParameter::TypeName(entry->type)));
  }
  return problems;
}

}  // namespace Kel
