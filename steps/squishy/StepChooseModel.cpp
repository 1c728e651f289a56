/*
 * Sorts the item table by type, then either takes the single owned model at once or asks the level
 * for the model list and waits for picks. Both routes go through ShowModel, which fills m_goOut
 * and m_goModel, and both leave the chosen number in ToyIndex. OnStepEnd is the one place where
 * these three are written to the flowchart, so whatever ends the step must have set them before.
 */
#include "steps/squishy/StepChooseModel.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/config/ConfigPool.h"
#include "core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "paint/level/CrossConst.h"
#include "paint/level/LvMgr.h"
#include "stepflow/StepFlowchart.h"
#include "steps/ToyStepParameters.h"
#include "world/config/ItemConfig.h"
#include "world/config/ItemDefine.h"
#include "world/state/EItemType.h"

namespace Kel {

// No fields are registered: the two parent points come from flowchart parameters in OnBegin.
ENG_REGISTER(StepChooseModel) {}

namespace {

constexpr const char* kPointOut = "PointOut";
constexpr const char* kPointModel = "PointModel";

// The padding is a minimum width: 7 gives "007", while 1234 stays "1234".
std::string ThreeDigits(const char* prefix, int model) {
  char name[32];
  std::snprintf(name, sizeof name, "%s%03d", prefix, model);
  return name;
}

// A model row's number is its value text; a row without one shows nothing (logged).
std::optional<int> ModelNumber(const ItemDefine& row) {
  int model = 0;
  const char* begin = row.value.data();
  const char* end = begin + row.value.size();
  const auto [at, ec] = std::from_chars(begin, end, model);
  // The whole text must be a number: "12" passes, "12a" stops early at the "a", and an empty text
  // or one too large for an int sets ec.
  if (ec != std::errc() || at != end) {
    Log::Error("StepChooseModel: the model row " + std::to_string(row.id) + " has no model number: \"" + row.value +
               "\"");
    return std::nullopt;
  }
  return model;
}

}  // namespace

std::string StepChooseModel::WrapperName(int model) { return ThreeDigits("die_", model); }
std::string StepChooseModel::ModelName(int model) { return ThreeDigits("toy_", model); }

void StepChooseModel::OnBegin() {
  Listen(CrossConst::FINISH_CLICKED, [this](const std::any&) { End(false); });
  Listen(CrossConst::ITEM_SELECTED, [this](const std::any& payload) { OnItemSelected(payload); });
  m_goOutParent = Flowchart()->GetGameObjectParameter(kPointOut);
  m_goModelParent = Flowchart()->GetGameObjectParameter(kPointModel);

  // Cleared first, so that running the step again doesn't list each row twice.
  m_dicItemDefine.clear();
  if (std::shared_ptr<ItemConfig> table = ConfigPool::Get<ItemConfig>())
    for (const std::shared_ptr<ItemDefine>& row : table->datas)
      if (row) m_dicItemDefine[row->type].push_back(row);

  int owned = 0;
  std::shared_ptr<ItemDefine> firstOwned;
  // Indexing creates an empty list when the table has no models; owned then stays 0 and the list
  // is asked for.
  for (const std::shared_ptr<ItemDefine>& row : m_dicItemDefine[static_cast<int>(EItemType::kModel)]) {
    if (!IsItemOwned(*row)) continue;
    if (owned++ == 0) firstOwned = row;
  }
  if (owned == 1) {
    if (std::optional<int> model = ModelNumber(*firstOwned)) {
      ToyIndex = *model;
      ShowModel(*model);
    }
    // The step ends here even if the row's number can't be read; ToyIndex then keeps its earlier
    // value.
    End(false);
    return;
  }
  if (LvMgr* level = Level()) level->PubEvt(EItemType::kModel);
}

void StepChooseModel::OnItemSelected(const std::any& payload) {
  // The pointer form of any_cast yields null on a payload of another type instead of throwing.
  const auto* row = std::any_cast<std::shared_ptr<ItemDefine>>(&payload);
  if (!row || !*row) {
    Log::Error("StepChooseModel: \"itemSelected\" without an item row");
    return;
  }
  const std::optional<int> model = ModelNumber(**row);
  if (model) ShowModel(*model);
  const bool owned = model && IsItemOwned(**row);
  // An unowned pick is displayed, but ToyIndex keeps the last owned number.
  if (owned) ToyIndex = *model;
  if (LvMgr* level = Level()) level->ShowFinish(owned, false);
}

void StepChooseModel::ShowModel(int model) {
  Show(WrapperName(model), m_goOutParent.get(), m_goOut);
  Show(ModelName(model), m_goModelParent.get(), m_goModel);
}

void StepChooseModel::Show(const std::string& name, eng::GameObject* parent, eng::Ref<eng::GameObject>& shown) {
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>(kPropBundle, name);
  auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  if (!prefab) return;  // the load logged it; what is shown stays
  if (shown) {
    // Out from under the parent at once: the new one is the parent's only child this frame.
    shown->transform()->SetParent(nullptr, false);
    eng::Object::Destroy(shown.get());
  }
  shown = eng::GameObject::Instantiate(prefab, parent ? parent->transform() : nullptr, false);
  // The handle is tied to the flowchart's object, not to the instance, which the next pick may
  // destroy and which is otherwise handed on past this step.
  AssetBundleManager::AutoReleaseOnDestroy(Flowchart()->gameObject(), handle);
}

void StepChooseModel::OnStepEnd() {
  if (LvMgr* level = Level()) {
    level->ShowFinish(false, false);
    level->PubEvt(EItemType::kNone);
  }
  StepFlowchart* flowchart = Flowchart();
  flowchart->SetIntegerParameter(ToyStepParameters::ToyType, ToyIndex);
  flowchart->SetGameObjectParameter(ToyStepParameters::GoOut, m_goOut.get());
  flowchart->SetGameObjectParameter(ToyStepParameters::GoModel, m_goModel.get());
}

}  // namespace Kel
