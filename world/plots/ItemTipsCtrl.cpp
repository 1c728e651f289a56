/*
 * Fills a tip: the material chooses the sprite for the icon, and the number is shown as text.
 * Either part may be missing from the tip and is then skipped.
 */
#include "world/plots/ItemTipsCtrl.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/utils/UIUtility.h"

namespace Kel {

ENG_REGISTER(ItemTipsCtrl) { ItemTipsCtrl::DescribeFields(b); }

void ItemTipsCtrl::DescribeFields(eng::TypeBuilder<ItemTipsCtrl>& b) {
  b.Field("itemIcon", &ItemTipsCtrl::itemIcon).Field("itemNum", &ItemTipsCtrl::itemNum);
}

std::string ItemTipsCtrl::GetMaterialSprite(EMaterialsType type) {
  switch (type) {
    case EMaterialsType::KGold: return "gold";
    case EMaterialsType::KWood: return "material_01";
    case EMaterialsType::KStone: return "material_02";
    // The empty name tells LoadMaterialSprite to load nothing.
    default: return {};
  }
}

void ItemTipsCtrl::LoadMaterialSprite(eng::Image* image, EMaterialsType type) {
  const std::string sprite = GetMaterialSprite(type);
  if (image && !sprite.empty()) UIUtility::LoadSprite(image, sprite, SPRITE_FOLDER, false, true);
}

void ItemTipsCtrl::SetItemTipsInfo(EMaterialsType type, const std::string& text) {
  LoadMaterialSprite(itemIcon.get(), type);
  if (itemNum) itemNum->SetText(text);
}

// The sign comes from the number alone: -10 shows "-10", while 10 shows "10" without a plus.
void ItemTipsCtrl::SetItemTipsInfo(EMaterialsType type, int number) { SetItemTipsInfo(type, std::to_string(number)); }

}  // namespace Kel
