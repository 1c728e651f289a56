/*
 * Puts a renderer on the render context's list while it is enabled and manages its material slots.
 * A slot starts out referring to a shared material; the first request for an own copy clones that
 * material and points the slot at the clone. Drawing code therefore reads only the slots, while a
 * parallel list of instances holds the clones. Assigning shared materials drops the matching
 * clones.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace eng {

ENG_REGISTER(Renderer) { Renderer::DescribeFields(b); }

void Renderer::DescribeFields(TypeBuilder<Renderer>& b) {
  b.Field("sharedMaterials", &Renderer::shared_)
      .Field("sortingOrder", &Renderer::sortingOrder_)
      .Field("sortingLayerID", &Renderer::sortingLayerID_)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode_)
      .Field("receiveShadows", &Renderer::receiveShadows_);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::OnEnable() { RenderContext::Get().renderers.push_back(this); }
void Renderer::OnDisable() { RenderContext::Remove(RenderContext::Get().renderers, this); }

Material* Renderer::sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0].get(); }

void Renderer::SetSharedMaterial(Material* material) {
  if (shared_.empty()) shared_.resize(1);
  shared_[0] = Ref<Material>(material);
  // Without this, material() would keep returning the copy of the previous material while that
  // copy is alive.
  if (!instances_.empty()) instances_[0].reset();
}

std::vector<Material*> Renderer::sharedMaterials() const {
  std::vector<Material*> out;
  for (const auto& m : shared_) out.push_back(m.get());
  return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  shared_.clear();
  for (Material* m : materials) shared_.emplace_back(m);
  instances_.clear();
}

Material* Renderer::material() {
  if (shared_.empty()) return nullptr;
  if (instances_.empty()) instances_.resize(shared_.size());
  // A destroyed copy counts as none, so the slot is cloned again if it still has a source.
  if (!instances_[0] || !instances_[0]->alive()) {
    Material* source = shared_[0].get();
    if (!source) return nullptr;
    instances_[0] = std::make_shared<Material>(source);
    instances_[0]->SetName(source->name() + " (Instance)");
    // The slot now refers to the copy, so sharedMaterial() and MaterialAt() return it as well.
    shared_[0] = Ref<Material>(instances_[0]);
  }
  return instances_[0].get();
}

std::vector<Material*> Renderer::materials() {
  // Matches the slot count but keeps copies already made, such as the one from material().
  instances_.resize(shared_.size());
  std::vector<Material*> out;
  for (size_t i = 0; i < shared_.size(); ++i) {
    if (!instances_[i] || !instances_[i]->alive()) {
      Material* source = shared_[i].get();
      if (source) {
        instances_[i] = std::make_shared<Material>(source);
        instances_[i]->SetName(source->name() + " (Instance)");
        shared_[i] = Ref<Material>(instances_[i]);
      }
    }
    out.push_back(instances_[i].get());
  }
  return out;
}

Material* Renderer::MaterialAt(size_t index) const { return index < shared_.size() ? shared_[index].get() : nullptr; }

}  // namespace eng
