#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "world/state/EMaterialsType.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace Kel {

// A small tip of a material's icon and a number: the reward floating up from a cleared
// cell, a box's costs, a house's costs.
class ItemTipsCtrl : public eng::Behaviour {
  ENG_TYPE(ItemTipsCtrl, eng::Behaviour)

 public:
  static constexpr const char* SPRITE_FOLDER = "Customer";

  eng::Ref<eng::Image> itemIcon;
  eng::Ref<eng::Text> itemNum;

  void SetItemTipsInfo(EMaterialsType type, const std::string& text);
  void SetItemTipsInfo(EMaterialsType type, int number);

  // The sprite of a material in the folder "Customer"; empty for a kind without one.
  static std::string GetMaterialSprite(EMaterialsType type);
  // Loads the material's sprite into the image (left as it is for a kind without one).
  static void LoadMaterialSprite(eng::Image* image, EMaterialsType type);

  static void DescribeFields(eng::TypeBuilder<ItemTipsCtrl>& b);
};

}  // namespace Kel
