#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/object/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "paint/toys/MatColor.h"

namespace Kel {

// The preset colours of a squishy model, by material slot of its mesh renderer.
class ToyColorInfo : public eng::Behaviour {
  ENG_TYPE(ToyColorInfo, eng::Behaviour)

 public:
  std::vector<MatColor> MatColors;

  // The first entry for that slot; null when there is none.
  MatColor* FindMatColorByIndex(int index);
  // Writes each entry's colour into "_Color" of the renderer's own material of its slot;
  // entries outside the material list are skipped.
  void ApplyColors();

  // Authoring aids: every entry points at this object's renderer; the renderer's shared
  // materials as (name, slot) choices, "none" for an empty slot.
  void OnMatColorChanged();
  std::vector<std::pair<std::string, int>> PopupMatIndices() const;
};

}  // namespace Kel
