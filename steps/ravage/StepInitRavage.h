#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "steps/ToyStep.h"

namespace eng {
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace Kel {

struct PlayerData;

// The first step of squeezing a made toy: the worker that the scene-state controller holds
// is rebuilt in the squeeze scene from its saved record, and one of the flags "isSquishy",
// "isTape", "isCandyFloss", "isGrooveBox" is set for the flowchart to branch on. Ends at once.
class StepInitRavage : public ToyStep {
  ENG_TYPE(StepInitRavage, ToyStep)

 public:
  static constexpr const char* PROP_FOLDER = "Prop";
  static constexpr const char* GROOVE_BOX_TEMPLATE = "groove_ps_001";

  eng::Ref<eng::Transform> candyFlossPoint;
  eng::Ref<eng::Transform> grooveBoxPoint;

  std::string Intro() const override { return "初始化蹂躏模型"; }

  // The record's toy in the squeeze scene; `worker` is the worker's object (its figure
  // lends a tape toy its colour).
  void Rebuild(eng::GameObject* worker, const PlayerData& record);

  // The record of a worker, or null.
  static const PlayerData* RecordOf(eng::Component* worker);

 protected:
  void OnBegin() override;

 private:
  void RebuildTape(eng::GameObject* worker, const std::string& text);
  void RebuildCandyFloss(const PlayerData& record);
  void RebuildGrooveBox(const PlayerData& record);
  static void PlaceAt(eng::GameObject* go, eng::Transform* point);
};

}  // namespace Kel
