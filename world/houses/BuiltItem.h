#pragma once
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace eng

namespace Kel {

// A house's building site: the tile it stands on while it waits and is built, and the
// building effect (dust and a hammer, from "FX/fx_construct") that plays while workers build.
class BuiltItem : public eng::Behaviour {
  ENG_TYPE(BuiltItem, eng::Behaviour)

 public:
  static constexpr const char* FX_BUNDLE = "FX";
  static constexpr const char* FX_NAME = "fx_construct";
  static constexpr const char* HAMMER_STATE = "ido_hammer";

  eng::Ref<eng::GameObject> _objBuiltTile;
  eng::Ref<eng::Transform> _fxBuiltEffect;  // holds the effect
  eng::Ref<eng::ParticleSystem> _fxBuiltObj;
  eng::Ref<eng::Animator> _fxBuiltAni;

  void HideAllMeshes();
  void ShowBuiltTile(bool show);
  // Shows or hides the effect's holder.
  void ShowBuiltModel(bool show);
  // Switching on restarts the particles; switching off leaves the hammer at rest.
  void PlayBuiltEffect(bool enable);

  void Awake() override;

  static void DescribeFields(eng::TypeBuilder<BuiltItem>& b);
};

}  // namespace Kel
