/*
 * Turns the saved record of the chosen worker back into a toy and hands the result on through
 * flowchart parameters, all within one begin call that then ends the step. The kind of toy picks
 * the branch: each known kind raises its own flag, then sets a toy number, loads a model or
 * assembles pieces on a face. The record's two text fields change meaning with the kind, so they
 * must be read through the matching branch. Bad numbers and missing resources are tolerated, so a
 * damaged save gives a plainer toy instead of stopping the flow.
 */
#include "steps/ravage/StepInitRavage.h"

#include <charconv>
#include <iterator>
#include <memory>

#include "core/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/InterfaceCast.h"
#include "paint/level/LvMgr.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/deform/MeshDeformer.h"
#include "steps/ToyStepParameters.h"
#include "steps/ravage/IGrooveBoxModel.h"
#include "steps/ravage/ITapeToyFace.h"
#include "world/config/ItemConfig.h"
#include "world/config/ItemDefine.h"
#include "world/level/LevelMgr.h"
#include "world/players/Player.h"
#include "world/saves/PlayerData.h"
#include "world/saves/SaveMgr.h"
#include "world/state/EItemType.h"

namespace Kel {

ENG_REGISTER(StepInitRavage) {
  b.Field("candyFlossPoint", &StepInitRavage::candyFlossPoint).Field("grooveBoxPoint", &StepInitRavage::grooveBoxPoint);
}

namespace {

// A whole decimal integer, else nothing.
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing "12a" stops at the letter and fails, yet value already holds 12. Callers that carry on
  // after a failure therefore set it to 0 themselves.
  return ec == std::errc() && ptr == end && !text.empty();
}

template <class I>
I* FindInterface(eng::GameObject* root) {
  if (!root) return nullptr;
  for (eng::Component* c : root->GetComponentsInChildren<eng::Component>(true))
    if (I* found = eng::InterfaceCast<I>(c)) return found;
  return nullptr;
}

eng::Renderer* RendererOf(eng::GameObject* go) {
  if (!go) return nullptr;
  if (auto* own = go->GetComponent<eng::Renderer>()) return own;
  return go->GetComponentInChildren<eng::Renderer>(true);
}

// The photo of a saved id given as decimal text, or null (logged when the text is no id).
eng::Texture2D* Photo(const std::string& idText, int offset = 0) {
  int id = 0;
  if (!ParseInt(idText, id)) {
    Log::Error("StepInitRavage: 照片编号不是数字: " + idText);
    return nullptr;
  }
  // The offset reaches a neighbouring photo: the text "41" with offset 1 loads photo 42.
  return SaveMgr::Instance().LoadPhoto(id + offset).get();
}

// The toy description as the sculpting step wrote it: ids, each followed by the values its
// item kind takes, read in order; past the end every read gives 0.
class DescriptionReader {
 public:
  // Splits at '#' and keeps empty pieces, so "5##7" gives three elements. An empty text still
  // gives one, which reads as 0.
  explicit DescriptionReader(const std::string& text) {
    size_t start = 0;
    while (true) {
      const size_t at = text.find('#', start);
      elements_.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
      if (at == std::string::npos) break;
      start = at + 1;
    }
  }
  bool More() const { return index_ < elements_.size(); }
  int Next() {
    if (!More()) return 0;
    int value = 0;
    // An unreadable element counts as 0 but is still consumed, so the values after it keep their
    // places.
    if (!ParseInt(elements_[index_], value)) value = 0;
    ++index_;
    return value;
  }
  void Skip(int count) {
    for (int i = 0; i < count; ++i) Next();
  }

 private:
  std::vector<std::string> elements_;
  size_t index_ = 0;
};

// How many values follow an id of the kind.
int ValuesOf(EItemType type) {
  // These counts must match what RebuildTape reads for each kind: one angle for a horn, three
  // position and three rotation values for eyes or mouth. A mismatch would make later values be
  // taken for ids.
  switch (type) {
    case EItemType::kTapeHorn: return 1;
    case EItemType::kTapeEyes:
    case EItemType::kTapeMouth: return 6;
    default: return 0;
  }
}

// The kinds in the order the description holds them: the colour, then body, horn, eyes, mouth.
constexpr EItemType kDescriptionOrder[] = {EItemType::kTapeColor, EItemType::kTapeBody, EItemType::kTapeHorn,
                                           EItemType::kTapeEyes, EItemType::kTapeMouth};

}  // namespace

// dynamic_cast passes null through, so a missing worker and one that isn't a Player both give
// null. RavageToyStep uses this too, to find the photo.
const PlayerData* StepInitRavage::RecordOf(eng::Component* worker) {
  auto* player = dynamic_cast<Player*>(worker);
  return player ? player->playerData() : nullptr;
}

void StepInitRavage::OnBegin() {
  StepFlowchart* flowchart = Flowchart();
  LevelMgr* level = LevelMgr::Instance();
  eng::Component* worker = level ? level->RavagePlayer() : nullptr;
  eng::GameObject* workerObject = worker ? worker->gameObject() : nullptr;
  // Written even when there is no worker, so the parameter doesn't keep an earlier object.
  flowchart->SetGameObjectParameter("objPlayer", workerObject);
  if (const PlayerData* record = RecordOf(worker))
    Rebuild(workerObject, *record);
  else
    Log::Error("StepInitRavage: 没有要蹂躏的玩家数据");
  // The step ends whether or not a record was found; a failure is logged and the flow goes on.
  End(false);
}

void StepInitRavage::Rebuild(eng::GameObject* worker, const PlayerData& record) {
  StepFlowchart* flowchart = Flowchart();
  switch (record.diyType) {
    case EPlayerDIYType::KSquishy: {
      flowchart->SetBooleanParameter("isSquishy", true);
      int toyType = 0;
      // For this kind prefabName holds the toy number: "7" makes RavageToyStep load
      // "softbody_007". Text that is no number gives kind 0.
      if (!ParseInt(record.prefabName, toyType)) toyType = 0;
      flowchart->SetIntegerParameter(ToyStepParameters::ToyType, toyType);
      break;
    }
    case EPlayerDIYType::KTape:
      flowchart->SetBooleanParameter("isTape", true);
      RebuildTape(worker, record.analyseData);
      break;
    case EPlayerDIYType::KCandyFloss:
      flowchart->SetBooleanParameter("isCandyFloss", true);
      RebuildCandyFloss(record);
      break;
    case EPlayerDIYType::KGrooveBox:
      flowchart->SetBooleanParameter("isGrooveBox", true);
      RebuildGrooveBox(record);
      break;
    default:
      break;  // no flag: the flowchart's branches decide alone
  }
}

// The local pose is reset after the new parent is set, so the object takes over the point's
// position and rotation exactly, whatever pose its prefab had. The object must not be null.
void StepInitRavage::PlaceAt(eng::GameObject* go, eng::Transform* point) {
  go->transform()->SetParent(point, false);
  go->transform()->SetLocalPosition(eng::Vector3::zero());
  go->transform()->SetLocalEulerAngles(eng::Vector3::zero());
  go->transform()->SetLocalScale(eng::Vector3::one());
}

void StepInitRavage::RebuildCandyFloss(const PlayerData& record) {
  StepFlowchart* flowchart = Flowchart();
  LvMgr* level = Level();
  eng::GameObject* model =
      level ? level->LoadResource<eng::GameObject>(record.prefabName, PROP_FOLDER, flowchart->gameObject()) : nullptr;
  // Set before the null check, so a failed load clears the parameter instead of leaving an older
  // model in it.
  flowchart->SetGameObjectParameter(ToyStepParameters::GoModel, model);
  if (!model) {
    Log::Error("StepInitRavage: " + record.prefabName + "======== LoadResource is null");
    return;
  }
  model->SetActive(false);
  PlaceAt(model, candyFlossPoint.get());
  if (eng::Renderer* renderer = RendererOf(model))
    if (eng::Material* material = renderer->material())
      material->SetTexture("_MainTex", Photo(record.analyseData));
}

// Just the key of the loaded box becomes the toy. It is moved out to grooveBoxPoint, while the box
// stays hidden under the flowchart. If the box or key is missing, GoModel is left as it was.
void StepInitRavage::RebuildGrooveBox(const PlayerData& record) {
  StepFlowchart* flowchart = Flowchart();
  LvMgr* level = Level();
  eng::GameObject* box =
      level ? level->LoadResource<eng::GameObject>(GROOVE_BOX_TEMPLATE, PROP_FOLDER, flowchart->gameObject()) : nullptr;
  if (!box) {
    Log::Error(std::string(GROOVE_BOX_TEMPLATE) + "======== LoadResource is null");
    return;
  }
  box->transform()->SetParent(flowchart->transform(), true);
  box->SetActive(false);
  IGrooveBoxModel* groove = FindInterface<IGrooveBoxModel>(box);
  eng::Transform* keyTf = groove ? groove->GrooveKey() : nullptr;
  if (!keyTf) {
    Log::Error("StepInitRavage: " + std::string(GROOVE_BOX_TEMPLATE) + " 没有凹槽盒或钥匙");
    return;
  }
  // Here prefabName is the value that selects the key's mesh, not the name of a prefab.
  groove->SetMeshValue(record.prefabName);
  eng::GameObject* key = keyTf->gameObject();
  // A negative result means the layer doesn't exist; the key then keeps its own.
  if (const int player = eng::LayerMask::NameToLayer("Player"); player >= 0) key->SetLayer(player);
  // Added only when absent, so a key that already has a deformer doesn't get a second one.
  if (!key->GetComponent<MeshDeformer>()) key->AddComponent<MeshDeformer>();
  flowchart->SetGameObjectParameter(ToyStepParameters::GoModel, key);
  key->SetActive(false);
  PlaceAt(key, grooveBoxPoint.get());
  if (eng::Renderer* renderer = key->GetComponent<eng::Renderer>())
    if (eng::Material* material = renderer->material()) {
      // The record names the first of two photos with consecutive ids: for "41" the vertex colours
      // come from 41 and the particles from 42.
      material->SetTexture("_vertexColorTex", Photo(record.analyseData));
      material->SetTexture("_particlesTex", Photo(record.analyseData, 1));
    }
}

// Walks the description piece by piece: an id, then as many values as its kind takes. Whatever
// goes wrong with one piece, its values still have to be consumed, or the next read would take a
// value for an id.
void StepInitRavage::RebuildTape(eng::GameObject* worker, const std::string& text) {
  StepFlowchart* flowchart = Flowchart();
  ITapeToyFace* face = FindInterface<ITapeToyFace>(flowchart->GetGameObjectParameter("tapeToyPos"));
  eng::Transform* faceTf = face ? face->TapeFace() : nullptr;
  if (!faceTf) {
    Log::Error("StepInitRavage: \"tapeToyPos\" 没有胶带玩具的脸");
    return;
  }
  LvMgr* level = Level();
  DescriptionReader reader(text);
  // group counts pieces, not elements, so it can index kDescriptionOrder. Each pass reads at least
  // the id, which guarantees that the loop ends.
  for (size_t group = 0; reader.More(); ++group) {
    const int id = reader.Next();
    const std::shared_ptr<ItemDefine> row = ItemConfig::GetItemByID(id);
    if (!row) {
      // Without its row the piece's kind is the one its place in the description holds.
      if (group >= std::size(kDescriptionOrder)) {
        Log::Error("StepInitRavage: 玩具描述里的道具 " + std::to_string(id) + " 不存在，后面的部件不再读取");
        return;
      }
      Log::Error("StepInitRavage: 玩具描述里的道具 " + std::to_string(id) + " 不存在，这个部件不装");
      // If the third piece is unknown, group is 2, the horn's place, and one value is skipped; for
      // the fourth, the eyes, it is six.
      reader.Skip(ValuesOf(kDescriptionOrder[group]));
      continue;
    }
    const auto type = static_cast<EItemType>(row->type);
    // The colour is no part to load: the overlay texture is taken from the worker's own face. No
    // values follow this id.
    if (type == EItemType::kTapeColor) {
      ITapeToyFace* figure = FindInterface<ITapeToyFace>(worker);
      eng::Renderer* from = figure && figure->TapeFace() ? figure->TapeFace()->GetComponent<eng::Renderer>() : nullptr;
      eng::Renderer* to = faceTf->GetComponent<eng::Renderer>();
      if (from && to && from->material() && to->material())
        to->material()->SetTexture("_OverlayTex", from->material()->GetTexture("_OverlayTex"));
      continue;
    }
    eng::GameObject* part =
        level ? level->LoadResource<eng::GameObject>(row->value, PROP_FOLDER, flowchart->gameObject()) : nullptr;
    if (!part) {
      Log::Error(row->value + "======== LoadResource is null");
      // The row is known here, so its own type gives the count to skip, whatever its place in the
      // description.
      reader.Skip(ValuesOf(type));
      continue;
    }
    if (type == EItemType::kTapeBody) {
      // The body is placed in world space at the face's body point, and its id carries no values.
      // Without such a point it keeps the world pose it was loaded with.
      part->transform()->SetParent(faceTf, true);
      if (eng::Transform* body = face->TapeBodyPoint()) {
        part->transform()->SetPosition(body->position());
        part->transform()->SetEulerAngles(body->eulerAngles());
      }
      continue;
    }
    part->transform()->SetParent(faceTf, false);
    if (type == EItemType::kTapeHorn) {
      // Values are stored in thousandths, so 15000 is 15 degrees. With child objects the even ones
      // turn by +15 and the odd ones by -15 about z, mirroring the pair; a horn without children
      // tilts about x instead.
      const float angle = float(reader.Next()) / 1000.0f;
      eng::Transform* horn = part->transform();
      if (horn->childCount() > 0) {
        for (int k = 0; k < horn->childCount(); ++k)
          horn->GetChild(k)->SetLocalEulerAngles({0, 0, k % 2 == 0 ? angle : -angle});
      } else {
        horn->SetLocalEulerAngles({angle, 0, 0});
      }
    } else if (type == EItemType::kTapeEyes || type == EItemType::kTapeMouth) {
      eng::Vector3 position, euler;
      // Position comes before rotation, each as x, y, z in thousandths: 250 becomes 0.25. The two
      // loops must stay in this order, since the reader only moves forward.
      for (int axis = 0; axis < 3; ++axis) position[axis] = float(reader.Next()) / 1000.0f;
      for (int axis = 0; axis < 3; ++axis) euler[axis] = float(reader.Next()) / 1000.0f;
      part->transform()->SetLocalPosition(position);
      part->transform()->SetLocalEulerAngles(euler);
    }
  }
}

}  // namespace Kel
