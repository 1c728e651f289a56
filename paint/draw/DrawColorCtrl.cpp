/*
 * Gives each submesh of a toy its own paintable texture and starts a spreading spot of colour
 * where a touch meets the toy. Build fills m_subMeshList and m_renderList in step, so one index
 * names both a part's triangles and its texture. Update rebuilds them when the toy changes, then
 * follows a touch from ray to triangle, part and texture, and passes that texture to
 * ColorDiffusion.
 */
#include "paint/draw/DrawColorCtrl.h"

#include "core/input/GameInputManager.h"
#include "core/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "paint/effects/ColorDiffusion.h"

namespace Kel {

ENG_REGISTER(DrawColorCtrl) {
  b.Field("colorDiff", &DrawColorCtrl::colorDiff)
      .Field("ToyModel", &DrawColorCtrl::ToyModel)
      .Field("DrawColor", &DrawColorCtrl::DrawColor);
}

namespace {

// The picture tinted by the colour, at the target's size; the colour alone without one.
void StartPicture(eng::RenderTexture& target, eng::Texture* picture, const eng::Color& colour) {
  if (!picture) {
    // The active target is global state, so it is put back after the clear.
    eng::RenderTexture* previous = eng::RenderTexture::active();
    eng::RenderTexture::SetActive(&target);
    eng::Graphics::ClearRenderTarget(true, true, colour);
    eng::RenderTexture::SetActive(previous);
    return;
  }
  eng::Graphics::Blit(picture, &target);
  // Multiplying by white changes nothing, so the pass over every pixel is skipped.
  if (colour == eng::Color::white()) return;
  eng::PixelBuffer& pixels = target.colorBuffer();
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) {
      const eng::Color c = pixels.GetPixel(x, y);
      pixels.SetPixel(x, y, eng::Color(c.r * colour.r, c.g * colour.g, c.b * colour.b, c.a * colour.a));
    }
  target.MarkContentChanged();
}

}  // namespace

DrawColorCtrl::~DrawColorCtrl() = default;

// The pointers are borrowed: Release and Build drop the list's hold on the textures, so fetch them
// again after either.
std::vector<eng::RenderTexture*> DrawColorCtrl::renderList() const {
  std::vector<eng::RenderTexture*> list;
  for (const auto& texture : m_renderList) list.push_back(texture.get());
  return list;
}

// A triangle takes three indices. With parts of 300 and 150 indices, triangle 120 starts at index
// 360 and belongs to part 1, while triangle 150 starts at 450, past the end, and gives -1.
int DrawColorCtrl::SubMeshOfTriangle(int triangle) const {
  if (triangle < 0) return -1;
  const long long first = 3LL * triangle;
  for (size_t i = 0; i < m_subMeshList.size(); ++i) {
    const SubMeshRange& range = m_subMeshList[i];
    if (range.indexStart <= first && first < static_cast<long long>(range.indexStart) + range.indexCount) return int(i);
  }
  return -1;
}

void DrawColorCtrl::Start() {
  m_started = true;
  m_layerMask = eng::LayerMask::GetMask({"DrawPaint"});
  Build();
}

void DrawColorCtrl::Build() {
  Release();
  eng::GameObject* toy = ToyModel.get();
  if (!toy) return;
  // Recorded before the mesh is checked, so a toy without a mesh logs its error once instead of
  // being rebuilt on every Update.
  m_builtFor = ToyModel;
  auto* filter = toy->GetComponentInChildren<eng::MeshFilter>(true);
  eng::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
  if (!mesh) {
    Log::Error("DrawColorCtrl: the toy " + toy->name() + " has no mesh to draw on");
    return;
  }
  auto* renderer = filter->gameObject()->GetComponent<eng::Renderer>();
  const std::vector<eng::Material*> materials = renderer ? renderer->materials() : std::vector<eng::Material*>();
  // Ranges are laid end to end in submesh order, the numbering SubMeshOfTriangle searches.
  int start = 0;
  for (int i = 0; i < mesh->subMeshCount(); ++i) {
    const int count = int(mesh->GetIndices(i).size());
    m_subMeshList.push_back({start, count});
    start += count;
    // A submesh without a material still gets a white texture, which keeps the two lists aligned.
    eng::Material* material = size_t(i) < materials.size() ? materials[size_t(i)] : nullptr;
    auto texture = std::make_shared<eng::RenderTexture>(kTextureSize, kTextureSize, 0, eng::RenderTextureFormat::ARGB32);
    texture->SetName(toy->name() + " part " + std::to_string(i));
    texture->Create();
    // The material's own picture and colour have to be read before they are replaced below.
    StartPicture(*texture, material ? material->GetTexture("_MainTex") : nullptr,
                 material ? material->GetColor("_Color") : eng::Color::white());
    if (material) {
      material->SetTexture("_MainTex", texture.get());
      // The tint is already in the texture; left on the material, a tint of 0.5 would be applied
      // twice and show as 0.25.
      material->SetColor("_Color", eng::Color::white());
    }
    m_renderList.push_back(std::move(texture));
  }
}

void DrawColorCtrl::Release() {
  m_subMeshList.clear();
  m_renderList.clear();
  m_builtFor = nullptr;
}

void DrawColorCtrl::Update() {
  if (!m_started) return;
  if (!m_builtFor && !m_renderList.empty()) Release();  // the toy went
  // A failed build is not retried for the same toy, because m_builtFor already matches it.
  if (ToyModel && ToyModel.get() != m_builtFor.get()) Build();
  if (!GameInputManager::IsTouchBegin() || GameInputManager::IsTouchedUI()) return;
  eng::Camera* camera = eng::Camera::main();
  ColorDiffusion* diffusion = colorDiff.get();
  if (!camera || !diffusion) return;
  eng::RaycastHit hit;
  if (!eng::Physics::Raycast(camera->ScreenPointToRay(GameInputManager::TouchPostion()), hit, kRayLength, m_layerMask))
    return;
  const int part = SubMeshOfTriangle(hit.triangleIndex);
  if (part < 0 || size_t(part) >= m_renderList.size()) return;
  diffusion->SetPaintTexture(m_renderList[size_t(part)].get());
  diffusion->InitRT();
  // Texture coordinates from 0 to 1 are shifted so that the middle is 0: (0.75, 0.5) becomes
  // (0.25, 0). Paint gets the same point twice, as a spot and not a stroke.
  const eng::Vector2 at = hit.textureCoord - eng::Vector2(0.5f, 0.5f);
  diffusion->Paint(DrawColor, at, at, 0, kSpotEndRadius, kSpotSeconds, 1, false);
}

void DrawColorCtrl::OnDestroy() { Release(); }

}  // namespace Kel
