/*
 * Turns a photo item into a JSON object and back; ToJson and Read share the three field names,
 * which must change together.
 */
#include "world/saves/SaveTextureItem.h"

#include <nlohmann/json.hpp>

#include "world/saves/RecordFields.h"

namespace Kel {

nlohmann::ordered_json SaveTextureItem::ToJson() const {
  return nlohmann::ordered_json{{"id", id}, {"photoPath", photoPath}, {"heart", heart}};
}

bool SaveTextureItem::Read(const nlohmann::ordered_json& json) {
  RecordFields f(json);
  f.Int("id", id);
  f.String("photoPath", photoPath);
  f.Int("heart", heart);
  return f.ok();
}

}  // namespace Kel
