#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

namespace eng {

ENG_REGISTER(MeshFilter) { MeshFilter::DescribeFields(b); }

void MeshFilter::DescribeFields(TypeBuilder<MeshFilter>& b) { b.Field("sharedMesh", &MeshFilter::sharedMesh_); }

void MeshFilter::SetSharedMesh(Mesh* mesh) {
  sharedMesh_ = Ref<Mesh>(mesh);
  if (instance_.get() != mesh) instance_.reset();
}

Mesh* MeshFilter::mesh() {
  if (instance_ && instance_->alive() && sharedMesh_.get() == instance_.get()) return instance_.get();
  Mesh* source = sharedMesh_.get();
  instance_ = std::make_shared<Mesh>();
  if (source) {
    instance_->CopyFrom(*source);
    instance_->SetName(source->name() + " Instance");
  }
  sharedMesh_ = Ref<Mesh>(instance_);
  return instance_.get();
}

}  // namespace eng
