/*
 * Drives the colouring as a loop over ranks in MatSortList. OnBegin loads the twin, indexes its
 * paintable textures by slot and calls NextPart, which fills the current part, passes over preset
 * ones and sends the camera to the next. AfterCameraBlend then places the pen and MarkPart opens
 * the part for painting. When the list runs out, Finish waits briefly, MergePhoto builds the photo
 * and the step ends. m_vcamIndex is the rank in the list, m_colourIndex the material slot found
 * there; the two must not be mixed up.
 */
#include "steps/squishy/ColourToyStep.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "content/bundles/Asset.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/events/CrossCtxEvtManager.h"
#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "core/sound/SoundMgr.h"
#include "core/utils/GameUtil.h"
#include "engine/math/Plane.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "paint/haptics/GameShakeMgr.h"
#include "paint/level/CrossConst.h"
#include "paint/level/LvMgr.h"
#include "paint/toys/ColorMgr.h"
#include "paint/toys/ColorSortCtrl.h"
#include "paint/toys/MatColor.h"
#include "paint/toys/ToyColorInfo.h"
#include "pkg/texpaint/PaintFill.h"
#include "pkg/texpaint/PaintSphere.h"
#include "pkg/texpaint/Paintable.h"
#include "pkg/texpaint/PaintableTexture.h"
#include "pkg/texpaint/VertexColorRenderer.h"
#include "pkg/tween/Tweens.h"
#include "pkg/vcam/VirtualCamera.h"
#include "stepflow/StepFlowchart.h"
#include "stepflow/drag/ProjectToSurface.h"
#include "world/level/LevelMgr.h"

namespace Kel {

ENG_REGISTER(ColourToyStep) { b.Field("HitScreenGo", &ColourToyStep::HitScreenGo); }

namespace {

constexpr const char* kStirSound = "stirringcolor";

// The number is padded to three digits, so type 7 gives "toy_colour_007".
std::string TwinName(int toyType) {
  char name[32];
  std::snprintf(name, sizeof name, "toy_colour_%03d", toyType);
  return name;
}

// Guards the shift in FillPart: shifting a 32-bit value by a negative count or by 32 and more is
// undefined.
bool InPartRange(int index) { return index >= 0 && index < ColourToyStep::kMaxParts; }

// Where the part lies on the texture: its triangles in texture space (the renderer takes
// a texel's width beyond their edges, so painted rims stay in the photo).
std::vector<uint8_t> PartCoverage(const eng::Mesh& mesh, int subMesh, int coord, int width, int height) {
  // One byte per texel, row by row; PartOnly reads it with the same y * width + x index. If no
  // target is available or the render fails, it stays zero and the part comes out fully
  // transparent.
  std::vector<uint8_t> covered(size_t(width) * size_t(height), 0);
  eng::RenderTexture* target = eng::RenderTexture::GetTemporary(width, height, 0, eng::RenderTextureFormat::ARGB32);
  if (!target) return covered;
  // A temporary target may still hold an earlier picture, and coverage is read from alpha, so it
  // has to start at alpha 0.
  LvMgr::ClearRT(target, eng::Color(0, 0, 0, 0));
  if (pkg::texpaint::VertexColorRenderer::Render(mesh, subMesh, coord, *target)) {
    // Alpha sits in the top byte of each texel; anything above 0 counts as covered, so 0x01000000
    // is inside and 0x00FFFFFF is outside.
    const uint32_t* texels = target->colorBuffer().rgba8();
    for (size_t i = 0; i < covered.size(); ++i) covered[i] = (texels[i] >> 24) != 0;
  }
  eng::RenderTexture::ReleaseTemporary(target);
  return covered;
}

// The part's texture with everything outside the part made transparent.
std::shared_ptr<eng::Texture2D> PartOnly(const eng::Texture& texture, const std::vector<uint8_t>& covered) {
  // The size is taken from the pixel buffer, so the coverage must have been made with the same
  // width and height.
  const eng::PixelBuffer& pixels = texture.pixels();
  const int width = pixels.width(), height = pixels.height();
  auto part = std::make_shared<eng::Texture2D>(width, height, eng::TextureFormat::RGBA32, false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      part->SetPixel(x, y, covered[size_t(y) * size_t(width) + size_t(x)] ? pixels.GetPixel(x, y) : eng::Color(0, 0, 0, 0));
  part->Apply(false);
  return part;
}

}  // namespace

ColourToyStep::~ColourToyStep() = default;

// Null for a slot without a paintable texture; callers have to check.
pkg::texpaint::PaintableTexture* ColourToyStep::PartTexture(int index) const {
  auto it = m_paintGroups.find(index);
  return it == m_paintGroups.end() ? nullptr : it->second.get();
}

// The part index is used directly as the position in the renderer's material list, so a slot
// beyond the list gives null.
eng::Material* ColourToyStep::TwinMaterial(int index) const {
  eng::GameObject* twin = m_toyColorModel.get();
  eng::Renderer* renderer = twin ? twin->GetComponentInChildren<eng::Renderer>(true) : nullptr;
  if (!renderer || index < 0) return nullptr;
  const std::vector<eng::Material*> materials = renderer->materials();
  return size_t(index) < materials.size() ? materials[size_t(index)] : nullptr;
}

void ColourToyStep::SetPainting(bool on) {
  if (HitScreenGo) HitScreenGo->SetActive(on);
}

void ColourToyStep::OnBegin() {
  StepFlowchart* flowchart = Flowchart();
  m_toyModel = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("GoModel"));
  m_dragger = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("Dragger"));
  m_colorPenGo = eng::Ref<eng::GameObject>(flowchart->GetGameObjectParameter("ColorPen"));
  const int toyType = flowchart->GetIntegerParameter("ToyType");
  eng::GameObject* painters = HitScreenGo.get();
  // Searched under HitScreenGo while it may still be inactive, hence the true argument.
  m_paintSphere = eng::Ref<pkg::texpaint::PaintSphere>(
      painters ? painters->GetComponentInChildren<pkg::texpaint::PaintSphere>(true) : nullptr);
  m_paintFill =
      eng::Ref<pkg::texpaint::PaintFill>(painters ? painters->GetComponentInChildren<pkg::texpaint::PaintFill>(true) : nullptr);
  if (!m_paintSphere || !m_paintFill) Log::Error("ColourToyStep: HitScreenGo carries no sphere or fill painter");
  m_penNibMat = nullptr;
  if (m_colorPenGo)
    if (eng::Transform* nib = m_colorPenGo->transform()->Find("pen_001/qv"))
      if (auto* renderer = nib->gameObject()->GetComponent<eng::Renderer>()) m_penNibMat = eng::Ref<eng::Material>(renderer->material());
  m_toyColorInfo = eng::Ref<ToyColorInfo>(m_toyModel ? m_toyModel->GetComponentInChildren<ToyColorInfo>(true) : nullptr);
  // NextPart counts up before it reads the list, so -1 makes the first call land on rank 0.
  m_vcamIndex = -1;
  // A new twin each run: nothing of it is filled or current yet.
  m_colourIndex = -1;
  m_fillColorFlag = 0;
  m_finishing = false;
  m_endColorTex.reset();

  // Painting stays off until MarkPart has chosen a group, so an early touch has no part to paint
  // on.
  SetPainting(false);
  if (m_dragger) m_dragger->SetActive(true);
  if (m_colorPenGo) m_colorPenGo->SetActive(true);

  m_toyColorModel = nullptr;
  m_colorSortCtrl = nullptr;
  // The map must be emptied before the new twin is scanned: the scan keeps an existing entry, so a
  // stale one from an earlier run would block the new texture.
  m_paintGroups.clear();
  std::shared_ptr<Asset> handle = AssetBundleManager::LoadResource<eng::GameObject>("Prop", TwinName(toyType));
  auto* prefab = handle ? dynamic_cast<eng::GameObject*>(handle->asset()) : nullptr;
  if (!prefab) {
    // A handle whose asset is not a GameObject has no twin to release it later, so it is given
    // back here.
    if (handle) handle->Release();
    Log::Error("======== TexAsset is null");
  } else {
    eng::Transform* parent = m_toyModel ? m_toyModel->transform()->parent() : nullptr;
    eng::GameObject* twin = eng::GameObject::Instantiate(prefab, parent, false);
    // From here the handle lives as long as the twin, so the prefab's bundle is not released under
    // it.
    AssetBundleManager::AutoReleaseOnDestroy(twin, handle);
    m_toyColorModel = eng::Ref<eng::GameObject>(twin);
    m_colorSortCtrl = eng::Ref<ColorSortCtrl>(twin->GetComponentInChildren<ColorSortCtrl>(true));
    // The first texture found for a slot wins; later ones with the same slot are ignored.
    for (pkg::texpaint::PaintableTexture* texture : twin->GetComponentsInChildren<pkg::texpaint::PaintableTexture>(true))
      if (!m_paintGroups.count(texture->Slot())) m_paintGroups[texture->Slot()] = eng::Ref<pkg::texpaint::PaintableTexture>(texture);
  }

  Listen(CrossConst::ITEM_SELECTED, [this](const std::any& payload) { OnItemSelected(payload); });
  Listen(CrossConst::FINISH_CLICKED, [this](const std::any&) { NextPart(); });
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(true));
  if (LvMgr* level = Level()) level->PubEvt(EItemType::kToyColor);

  // The pen starts with the first colour of the list, so a finish tap before the player picks one
  // has a colour to fill with. This comes before NextPart, which saves and restores the pen's
  // colour around preset parts.
  if (ColorMgr* colours = ColorMgr::Instance()) {
    const std::vector<eng::Color>& set = colours->GetColorByItemType(EItemType::kToyColor);
    if (!set.empty() && m_paintSphere) m_paintSphere->SetColor(set.front());
  }
  // m_colourIndex is still -1, so this call fills nothing and only moves to the first part.
  // Without a twin the order is empty and it goes straight to Finish.
  NextPart();
}

void ColourToyStep::OnItemSelected(const std::any& payload) {
  // The pointer form of any_cast gives null on a payload that is not a std::string, so such an
  // event is ignored instead of throwing.
  const auto* hex = std::any_cast<std::string>(&payload);
  if (!hex) return;
  const eng::Color colour = GameUtil::HexRGBAToColor(*hex);
  if (m_paintSphere) m_paintSphere->SetColor(colour);
  if (m_penNibMat) m_penNibMat->SetColor("_Color", colour);
}

void ColourToyStep::FillPart(int index) {
  if (!InPartRange(index)) return;
  // Slot 5 is bit 0x20. A slot listed twice in MatSortList is filled only the first time.
  const uint32_t bit = uint32_t(1) << index;
  if (m_fillColorFlag & bit) return;
  // Set before the checks below, so a part without a texture is reported once and not tried again.
  m_fillColorFlag |= bit;
  pkg::texpaint::PaintableTexture* texture = PartTexture(index);
  if (!texture || !m_paintSphere || !m_paintFill || !m_toyColorModel) {
    Log::Error("ColourToyStep: the part " + std::to_string(index) + " has no paintable texture to fill");
    return;
  }
  // The part's own group, also when the finish came before its camera arrived (the pen
  // was not yet on it, so the painter still held the previous part's group).
  m_paintSphere->SetGroup(texture->Group());
  // The fill takes whatever colour the sphere painter holds now. Callers therefore choose the fill
  // colour through the sphere, as NextPart does for presets.
  m_paintFill->SetColor(m_paintSphere->Color());
  m_paintFill->SetGroup(texture->Group());
  m_paintFill->Fill(m_toyColorModel.get(), 1.0f);
}

// Example with MatSortList {2, 0, 1} and a preset for slot 0: the first call stops at rank 0, slot
// 2. The next finish tap fills slot 2, fills slot 0 with its preset in passing and stops at rank
// 2, slot 1. One more tap fills slot 1, reaches rank 3 and finishes.
void ColourToyStep::NextPart() {
  // Finish taps still arrive during the merge delay; m_finishing keeps them from moving on again.
  if (m_finishing || !IsBegan() || IsCompleted()) return;
  if (m_colourIndex >= 0) FillPart(m_colourIndex);
  const std::vector<int> empty;
  const std::vector<int>& order = m_colorSortCtrl ? m_colorSortCtrl->MatSortList : empty;
  for (;;) {
    ++m_vcamIndex;
    if (m_vcamIndex >= int(order.size())) {
      // Holds the rank at the list's size, one past the last valid entry.
      m_vcamIndex = int(order.size());
      Finish();
      return;
    }
    m_colourIndex = order[size_t(m_vcamIndex)];
    if (!InPartRange(m_colourIndex)) {
      Log::Error("ColourToyStep: the part " + std::to_string(m_colourIndex) + " is outside 0..31 and is left as it is");
      // The bad slot is skipped without stopping, so one wrong entry does not end the colouring.
      continue;
    }
    MatColor* preset = m_toyColorInfo ? m_toyColorInfo->FindMatColorByIndex(m_colourIndex) : nullptr;
    // No preset means the player paints this part, so the search stops with m_vcamIndex and
    // m_colourIndex on it.
    if (!preset) break;
    if (m_paintSphere) {
      // The preset colour is only borrowed for the fill; putting the pen's colour back keeps the
      // player's choice for the next part.
      const eng::Color pen = m_paintSphere->Color();
      m_paintSphere->SetColor(preset->matColor);
      FillPart(m_colourIndex);
      m_paintSphere->SetColor(pen);
    }
  }

  eng::GameObject* twin = m_toyColorModel.get();
  // Camera points are matched by rank, not by slot. With fewer children than parts, the extra
  // parts are painted from the present view and the pen is not moved.
  if (!twin || m_vcamIndex >= twin->transform()->childCount()) {
    MarkPart();
    CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(true));
    return;
  }
  eng::Transform* point = twin->transform()->GetChild(m_vcamIndex);
  auto* vcam = point->gameObject()->GetComponentInChildren<pkg::vcam::VirtualCamera>(true);
  LevelMgr* level = LevelMgr::Instance();
  if (!level) {
    Log::Error("ColourToyStep: no scene-state controller to move the camera");
    // Without a camera to wait for, the blend counts as finished, otherwise the part would never
    // open for painting.
    AfterCameraBlend();
    return;
  }
  // The callback captures a raw this; the weak token lets it find out that the step has been
  // destroyed before touching a member.
  std::weak_ptr<int> life = m_life;
  level->SwitchCamera(
      vcam,
      [this, life] {
        if (!life.expired()) AfterCameraBlend();
      },
      kCameraBlendSeconds, nullptr);
}

void ColourToyStep::AfterCameraBlend() {
  // The blend may end after the step has finished or begun to finish, when the pen must not be
  // moved and painting must not be switched on again.
  if (m_finishing || !IsBegan() || IsCompleted()) return;
  eng::GameObject* twin = m_toyColorModel.get();
  if (twin && m_vcamIndex < twin->transform()->childCount() && m_colorPenGo && m_dragger) {
    eng::Transform* point = twin->transform()->GetChild(m_vcamIndex);
    const eng::Vector3 forward = point->forward();
    // The pen goes where the camera point's line of sight meets the dragger's plane. With the
    // plane at height 0 and the point at height 5 looking straight down, distance is 5; looking
    // straight up it is -5, and both put the pen at height 0.
    const eng::Plane plane(m_dragger->transform()->up(), m_dragger->transform()->position());
    float distance = 0;
    plane.Raycast(eng::Ray(point->position(), forward), distance);  // the line, either way along it
    // A distance of 0 gives no usable hit, for instance with a line parallel to the plane, so the
    // pen stays where it is.
    if (distance != 0) {
      m_colorPenGo->transform()->SetPosition(point->position() + forward * distance);
      if (auto* projector = m_colorPenGo->GetComponentInChildren<ProjectToSurface>(true)) projector->Project();
    }
  }
  MarkPart();
  CrossCtxEvtManager::PubEvt(CrossConst::SHOW_FINISH, std::any(true));
}

void ColourToyStep::MarkPart() {
  SetPainting(true);
  // The sphere painter works on one group at a time, so this switch is what directs the strokes to
  // the new part.
  if (pkg::texpaint::PaintableTexture* texture = PartTexture(m_colourIndex)) {
    if (m_paintSphere) m_paintSphere->SetGroup(texture->Group());
  } else {
    Log::Error("ColourToyStep: the part " + std::to_string(m_colourIndex) + " has no paintable texture");
  }
  if (eng::Material* material = TwinMaterial(m_colourIndex)) material->SetInt("_IsLinePlay", 1);
}

void ColourToyStep::Finish() {
  if (m_finishing) return;
  // Set before the delay so that a further finish tap or a late camera callback sees it and
  // returns.
  m_finishing = true;
  SetPainting(false);
  if (m_dragger) m_dragger->SetActive(false);
  if (m_colorPenGo) m_colorPenGo->SetActive(false);
  std::weak_ptr<int> life = m_life;
  pkg::tween::Tweens::DelayedCall(
      kMergeDelaySeconds,
      [this, life] {
        // The token is tested first: short-circuiting keeps IsBegan from being called on a
        // destroyed step.
        if (life.expired() || !IsBegan() || IsCompleted()) return;
        // The photo has to be stored in the flowchart before End lets later steps read it.
        MergePhoto();
        End(false);
      },
      true);
}

void ColourToyStep::MergePhoto() {
  eng::GameObject* twin = m_toyColorModel.get();
  eng::Renderer* renderer = twin ? twin->GetComponentInChildren<eng::Renderer>(true) : nullptr;
  LvMgr* level = Level();
  if (!renderer || !level) {
    Log::Error("ColourToyStep: no paintable twin to take the photo from");
    return;
  }
  auto* paintable = renderer->gameObject()->GetComponent<pkg::texpaint::Paintable>();
  const eng::Mesh* mesh = paintable ? paintable->mesh() : nullptr;
  // Each part keeps only its own place on the texture: a part's fill covers its whole
  // texture, and laid over the others it would hide every part but the last.
  std::vector<std::shared_ptr<eng::Texture2D>> parts;
  // Holds bare pointers; the cut-out textures are owned by parts, which must outlive the merge
  // below. Growing parts moves only the shared pointers, not the textures they point to.
  std::vector<eng::Texture*> layers;
  const std::vector<eng::Material*> materials = renderer->materials();
  for (size_t i = 0; i < materials.size(); ++i) {
    eng::Texture* texture = materials[i] ? materials[i]->GetTexture("_MainTex") : nullptr;
    if (!texture) continue;
    if (!mesh) {
      // Without a mesh there is no way to tell where a part lies, so its whole texture is used.
      layers.push_back(texture);
      continue;
    }
    pkg::texpaint::PaintableTexture* paintableTexture = PartTexture(int(i));
    // The part must be drawn with the UV set it was painted with; 0 is used when the slot has no
    // paintable texture.
    const int coord = paintableTexture ? paintableTexture->Coord() : 0;
    const int subMesh = paintable->SubMeshOfSlot(int(i));
    parts.push_back(PartOnly(*texture, PartCoverage(*mesh, subMesh, coord, texture->width(), texture->height())));
    layers.push_back(parts.back().get());
  }
  m_endColorTex = level->MergerTextureList(layers);
  if (!m_endColorTex) {
    Log::Error("ColourToyStep: the toy's photo could not be made");
    return;
  }
  m_endColorTex->SetFilterMode(eng::FilterMode::Trilinear);
  // The flowchart is given a bare pointer, while m_endColorTex keeps the photo alive after the
  // step ends, until the next OnBegin drops it.
  Flowchart()->SetTextureParameter("endColorTex", m_endColorTex.get());
}

void ColourToyStep::OnUpdate() {
  if (GameInputManager::IsTouchBegin() && !GameInputManager::IsTouchedUI()) {
    GameShakeMgr::Instance()->SetHapticInterval(kHapticInterval);
    // The stirring sound starts only for touches outside the interface, but the next branch stops
    // it wherever the finger is lifted, so it cannot hang on when a stroke ends over a button.
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayAudio(kStirSound, 1, true);
  } else if (GameInputManager::IsTouchEnd()) {
    if (SoundMgr* sound = SoundMgr::Instance()) sound->StopAudio(kStirSound);
  } else if (GameInputManager::IsTouchMoved() && !GameInputManager::IsTouchedUI()) {
    GameShakeMgr::Instance()->SetHapticInterval(kHapticInterval);
  }
}

void ColourToyStep::OnStepEnd() {
  // The step can end with a finger still down, in which case OnUpdate would not see the lift and
  // stop the sound.
  if (SoundMgr* sound = SoundMgr::Instance()) sound->StopAudio(kStirSound);
  if (LvMgr* level = Level()) level->PubEvt(EItemType::kNone);
  if (m_toyModel) m_toyModel->SetActive(false);
  // Later steps that read "GoModel" get the painted twin in place of the model hidden above.
  Flowchart()->SetGameObjectParameter("GoModel", m_toyColorModel.get());
}

}  // namespace Kel
