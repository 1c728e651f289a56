// Templates and scenes as text: the first byte chooses which, the rest is the document.
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/time/Engine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  eng::Engine& engine = fuzz::SharedEngine();
  const std::string text(fuzz::AsText(data + 1, size - 1));
  if (data[0] % 2 == 0) {
    if (auto root = eng::TemplateLoader::Load(text, "fuzz")) {
      // What a sweep would find, then what the owner does when it lets go.
      eng::TemplateLoader::SelfReferences(*root);
      eng::TemplateLoader::Save(*root);
      eng::Object::DestroyImmediate(root.get());
    }
  } else {
    engine.scenes().RegisterScene("fuzz", [&text](eng::Scene& scene) {
      return eng::TemplateLoader::BuildScene(scene, text, "fuzz");
    });
    if (eng::Scene* scene = engine.scenes().LoadScene("fuzz", eng::LoadSceneMode::Additive))
      engine.scenes().UnloadScene(scene);
  }
  engine.RunFrame(0.02);
  return 0;
}
