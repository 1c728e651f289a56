/*
 * Finds and applies a toy's preset slot colours and helps with authoring them. The methods share
 * the MatColors list, and those that need the renderer look it up at each call, so they can run in
 * any order.
 */
#include "paint/toys/ToyColorInfo.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Kel {

ENG_REGISTER(ToyColorInfo) {
  b.Field("MatColors", &ToyColorInfo::MatColors).Method("ApplyColors", &ToyColorInfo::ApplyColors);
}

// The pointer leads into MatColors, so adding or removing entries can invalidate it.
MatColor* ToyColorInfo::FindMatColorByIndex(int index) {
  for (MatColor& entry : MatColors)
    if (entry.matIndex == index) return &entry;
  return nullptr;
}

void ToyColorInfo::ApplyColors() {
  auto* renderer = GetComponent<eng::MeshRenderer>();
  if (!renderer || renderer->sharedMaterials().empty()) return;
  const std::vector<eng::Material*> materials = renderer->materials();
  for (const MatColor& entry : MatColors) {
    // With two materials, slots 0 and 1 pass and 2 is skipped. When two entries share a slot, the
    // later one's colour stays, whereas FindMatColorByIndex gives the first.
    if (entry.matIndex < 0 || entry.matIndex >= static_cast<int>(materials.size())) continue;
    if (eng::Material* material = materials[static_cast<size_t>(entry.matIndex)])
      material->SetColor("_Color", entry.matColor);
  }
}

void ToyColorInfo::OnMatColorChanged() {
  auto* renderer = GetComponent<eng::MeshRenderer>();
  for (MatColor& entry : MatColors) entry.mRenderer = eng::Ref<eng::MeshRenderer>(renderer);
}

std::vector<std::pair<std::string, int>> ToyColorInfo::PopupMatIndices() const {
  std::vector<std::pair<std::string, int>> choices;
  auto* renderer = GetComponent<eng::MeshRenderer>();
  if (!renderer) return choices;
  const std::vector<eng::Material*> shared = renderer->sharedMaterials();
  for (size_t i = 0; i < shared.size(); ++i)
    choices.emplace_back(shared[i] ? shared[i]->name() : "none", static_cast<int>(i));
  return choices;
}

}  // namespace Kel
