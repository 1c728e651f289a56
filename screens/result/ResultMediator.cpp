#include "screens/result/ResultMediator.h"

#include <any>
#include <memory>

#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "screens/result/ResultView.h"

namespace Kel {

namespace {

// The photo as page data: a texture held by reference, by shared pointer or by pointer.
eng::Texture2D* PhotoOf(const std::any& data) {
  if (const auto* ref = std::any_cast<eng::Ref<eng::Texture2D>>(&data)) return ref->get();
  if (const auto* shared = std::any_cast<std::shared_ptr<eng::Texture2D>>(&data)) return shared->get();
  if (const auto* raw = std::any_cast<eng::Texture2D*>(&data)) return *raw;
  return nullptr;
}

}  // namespace

void ResultMediator::InitData() {
  BaseResultMediator::InitData();
  if (view && view->m_img_photo) view->m_img_photo->SetTexture(PhotoOf(view->data));
}

}  // namespace Kel
