/*
 * Switches a group of images between a grey material and none. Awake gathers the images once,
 * finds or makes the material and applies the stored flag; SetGrey then works on that fixed list,
 * so images added or activated later are not touched.
 */
#include "ui/widgets/feedback/QvGrey.h"

#include "content/bundles/ShaderMgr.h"
#include "engine/console/Console.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Kel {

ENG_REGISTER(QvGrey) {
  b.Field("greyMats", &QvGrey::greyMats).Field("_isGrey", &QvGrey::_isGrey).Field("_editorCnt", &QvGrey::_editorCnt);
}

namespace {

// Active below `root` by their own flags: at wake-up the subtree's activity in the
// hierarchy may not be brought up to date yet.
bool ActiveUnder(const eng::GameObject* go, const eng::GameObject* root) {
  for (const eng::Transform* t = go->transform(); t; t = t->parent()) {
    if (!t->gameObject()->activeSelf()) return false;
    // Tested after root's own flag, so an inactive root gives false too.
    if (t->gameObject() == root) return true;
  }
  return true;
}

}  // namespace

void QvGrey::Awake() {
  m_img.clear();
  // Asks for inactive children as well and filters them here: an image under a switched-off parent
  // is left out even if its own flag is on. Images on this very object are taken whatever its
  // flag.
  for (eng::Image* image : gameObject()->GetComponentsInChildren<eng::Image>(true))
    if (image->gameObject() == gameObject() || ActiveUnder(image->gameObject(), gameObject())) m_img.emplace_back(image);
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
  // Stored before the material check, so a call made before Awake still takes effect when Awake
  // applies the flag.
  _isGrey = value;
  eng::Material* grey = greyMats.get();
  if (!grey) return;
  for (const auto& ref : m_img)
    if (eng::Image* image = ref.get()) image->SetMaterial(value ? grey : nullptr);
}

}  // namespace Kel
