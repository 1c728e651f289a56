#pragma once
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class Material;
}  // namespace eng

namespace Kel {

// Greys every image of its object and active children with one grey material, or gives
// them back the default UI material. Without a grey material it only keeps the flag.
class QvGrey : public eng::Behaviour {
  ENG_TYPE(QvGrey, eng::Behaviour)

 public:
  static constexpr const char* kGreyShader = "UI/Default Grey";

  eng::Ref<eng::Material> greyMats;
  std::vector<eng::Ref<eng::Image>> m_img;
  bool _isGrey = true;
  int _editorCnt = 0;  // not used

  void Awake() override;
  void SetGrey(bool value);
  bool GetIsGrey() const { return _isGrey; }

 private:
  std::shared_ptr<eng::Material> m_madeMaterial;  // made here when the scene gave none
};

}  // namespace Kel
