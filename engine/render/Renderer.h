#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class Camera;
class DrawList;
class Material;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Base of everything drawn by cameras: materials (shared, or per-object copies made on
// first access of material()), sorting layer and order, and the shadow flags (kept, not
// drawn). Subclasses add their geometry in CollectDraws. An override of OnEnable or
// OnDisable must call this class's.
class Renderer : public Behaviour {
  ENG_TYPE(Renderer, Behaviour)

 public:
  static void DescribeFields(TypeBuilder<Renderer>& b);
  Renderer();
  ~Renderer() override;

  Material* sharedMaterial() const;
  void SetSharedMaterial(Material* material);
  std::vector<Material*> sharedMaterials() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);
  // This renderer's own copy of the first material, made on first use.
  Material* material();
  void SetMaterial(Material* material) { SetSharedMaterial(material); }
  std::vector<Material*> materials();

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
  bool receiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  // Drawn by some camera in the last frame.
  bool isVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // World-space bounds of what is drawn.
  virtual Bounds bounds() const { return Bounds(); }
  // Adds this renderer's draws for a camera.
  virtual void CollectDraws(const Camera& camera, DrawList& list) = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The material for slot i: the instance when one was made, else the shared one.
  Material* MaterialAt(size_t index) const;
  size_t materialCount() const { return shared_.size(); }

 private:
  std::vector<Ref<Material>> shared_;
  std::vector<std::shared_ptr<Material>> instances_;
  int sortingOrder_ = 0;
  int sortingLayerID_ = 0;
  std::string sortingLayerName_ = "Default";
  ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
  bool receiveShadows_ = true;
  bool visible_ = false;
};

}  // namespace eng
