#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "stepflow/OperationAttribute.h"
#include "steps/ToyStep.h"

namespace eng {
class GameObject;
}

namespace Kel {

class ItemDefine;

// The squishy toy's first step: the player picks a model from the model list; each pick
// shows the model and its wrapper at once, and the finish button only for a model the
// player owns. With exactly one owned model it is taken without showing the list. The end
// hands the model's number ("ToyType"), the wrapper ("GoOut") and the model ("GoModel") on.
class StepChooseModel : public ToyStep {
  ENG_TYPE(StepChooseModel, ToyStep)

 public:
  static inline const OperationAttribute kAttribute{"Squishy/StepChooseModel"};
  static constexpr const char* kPropBundle = "prop";

  std::string Intro() const override { return "选择模型"; }

  // "die_007" and "toy_007" for 7.
  static std::string WrapperName(int model);
  static std::string ModelName(int model);

  eng::Ref<eng::GameObject> m_goOutParent;
  eng::Ref<eng::GameObject> m_goModelParent;
  std::map<int, std::vector<std::shared_ptr<ItemDefine>>> m_dicItemDefine;
  eng::Ref<eng::GameObject> m_goOut;
  eng::Ref<eng::GameObject> m_goModel;
  int ToyIndex = -1;

 protected:
  void OnBegin() override;
  void OnStepEnd() override;

 private:
  void OnItemSelected(const std::any& payload);
  void ShowModel(int model);
  // Replaces `shown` with an instance of the template under `parent`; a missing template
  // leaves `shown` as it was.
  void Show(const std::string& name, eng::GameObject* parent, eng::Ref<eng::GameObject>& shown);
};

}  // namespace Kel
