#include "ui/widgets/feedback/QvGrey.h"

#include "content/bundles/ShaderMgr.h"
#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Kel {

ENG_REGISTER(QvGrey) {
  b.Field("greyMats", &QvGrey::greyMats).Field("_isGrey", &QvGrey::_isGrey).Field("_editorCnt", &QvGrey::_editorCnt);
}

void QvGrey::Awake() {
  m_img.clear();
  for (eng::Image* image : gameObject()->GetComponentsInChildren<eng::Image>(false)) m_img.emplace_back(image);
  if (!greyMats) {
    ShaderMgr* shaders = ShaderMgr::Instance();
    eng::Shader* shader = shaders ? shaders->FindShader(kGreyShader) : nullptr;
    if (shader) {
      m_madeMaterial = std::make_shared<eng::Material>(shader);
      greyMats = eng::Ref<eng::Material>(m_madeMaterial);
    } else {
      eng::Console::Warning("Can't find shader named UI/Default Grey");
    }
  }
  SetGrey(_isGrey);
}

void QvGrey::SetGrey(bool value) {
  _isGrey = value;
  eng::Material* grey = greyMats.get();
  if (!grey) return;
  for (const auto& ref : m_img)
    if (eng::Image* image = ref.get()) image->SetMaterial(value ? grey : nullptr);
}

}  // namespace Kel
