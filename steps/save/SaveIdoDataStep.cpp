/*
 * Turns the flowchart's parameters into one PlayerData record. OnBegin picks a base photo id,
 * saves the photos that the toy kind has, fills prefabName and analyseData, and gives the record
 * to the registry. A missing photo is only logged, and the step ends whether or not a record was
 * kept.
 */
#include "steps/save/SaveIdoDataStep.h"

#include <memory>
#include <string>

#include "core/log/Log.h"
#include "core/render/RTHelper.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "stepflow/StepFlowchart.h"
#include "steps/ToyStepParameters.h"
#include "world/players/PlayerMgr.h"
#include "world/saves/PlayerData.h"
#include "world/saves/SaveMgr.h"
#include "world/state/GameData.h"

namespace Kel {

ENG_REGISTER(SaveIdoDataStep) { b.Field("DiyType", &SaveIdoDataStep::DiyType); }

bool SaveIdoDataStep::SavePhoto(int id, eng::Texture* texture, const char* what) {
  auto* photo = dynamic_cast<eng::Texture2D*>(texture);
  if (!photo || !photo->isReadable()) {
    Log::Warn("SaveIdoDataStep: the toy is saved without its photo", what, id);
    return false;
  }
  // shared_from_this shares the existing ownership, so the texture must already be held by a
  // shared_ptr; otherwise it throws.
  SaveMgr::Instance().Save(id, std::static_pointer_cast<eng::Texture2D>(photo->shared_from_this()));
  return true;
}

void SaveIdoDataStep::OnBegin() {
  StepFlowchart* flowchart = Flowchart();
  PlayerMgr* registry = PlayerMgr::Instance();
  const bool known = DiyType == EPlayerDIYType::KSquishy || DiyType == EPlayerDIYType::KTape ||
                     DiyType == EPlayerDIYType::KCandyFloss || DiyType == EPlayerDIYType::KGrooveBox;
  if (known && flowchart && !registry) Log::Error("SaveIdoDataStep: no registry of made toys; the toy is not kept");
  if (known && flowchart && registry) {
    auto record = std::make_shared<PlayerData>();
    record->diyType = DiyType;
    // Ids are spaced by 100 so that one toy can own several photos: player id 7 gives 700, and a
    // groove box uses 700 and 701.
    const int photoId = registry->NextPlayerId() * 100;
    switch (DiyType) {
      case EPlayerDIYType::KSquishy:
        SavePhoto(photoId, flowchart->GetTextureParameter(ToyStepParameters::EndColorTex), "endColorTex");
        record->prefabName = std::to_string(flowchart->GetIntegerParameter(ToyStepParameters::ToyType));
        record->analyseData = std::to_string(photoId);
        break;
      case EPlayerDIYType::KTape:
        // Tape has no photo: analyseData carries the string itself, where the other kinds store
        // the photo id as text.
        record->analyseData = flowchart->GetStringParameter(ToyStepParameters::AnalyseStr);
        break;
      case EPlayerDIYType::KCandyFloss: {
        // The texture is converted to a Texture2D first, so unlike in SavePhoto it need not be one
        // already.
        std::shared_ptr<eng::Texture2D> copy = RTHelper::Texture2Texture2D(flowchart->GetTextureParameter(ToyStepParameters::TexColor));
        if (copy) SaveMgr::Instance().Save(photoId, copy);
        else Log::Warn("SaveIdoDataStep: the toy is saved without its photo", "TexColor", photoId);
        record->prefabName = flowchart->GetStringParameter(ToyStepParameters::ModelName);
        record->analyseData = std::to_string(photoId);
        break;
      }
      case EPlayerDIYType::KGrooveBox: {
        eng::GameObject* key = flowchart->GetGameObjectParameter("Key");
        eng::Renderer* renderer = key ? key->GetComponent<eng::Renderer>() : nullptr;
        eng::Material* material = renderer ? renderer->material() : nullptr;
        if (!material) Log::Warn("SaveIdoDataStep: the groove box has no key material; saved without photos");
        SavePhoto(photoId, material ? material->GetTexture("_vertexColorTex") : nullptr, "_vertexColorTex");
        // Only the base id goes into the record, so whoever loads the second photo has to add 1 to
        // it.
        SavePhoto(photoId + 1, material ? material->GetTexture("_particlesTex") : nullptr, "_particlesTex");
        record->prefabName = flowchart->GetStringParameter(ToyStepParameters::ModelName);
        record->analyseData = std::to_string(photoId);
        break;
      }
      default: break;
    }
    registry->AddPlayerData(record);
  }
  // Reached on each path, including an unknown DiyType or a missing registry, so the flowchart is
  // not left waiting.
  End(false);
}

void SaveIdoDataStep::OnStepEnd() { GameData::Instance().SetPlayerLevel(GameData::Instance().PlayerLevel() + 1); }

}  // namespace Kel
