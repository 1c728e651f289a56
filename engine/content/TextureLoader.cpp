// Textures in bundles: PNG bytes decoded into a Texture2D named after the entry,
// followed by the sprites its meta lists:
//   {"sprites": [{"name": "star", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                 "pixelsPerUnit": 100, "border": [left, bottom, right, top]}]}
// Rectangles are in texture pixels from the bottom-left corner.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/content/AssetLoaders.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

using json = nlohmann::json;

// A number that a float holds: a double past the float range has no float value.
bool FloatNumber(const json& node, float& out) {
  if (!node.is_number()) return false;
  const double value = node.get<double>();
  if (!(std::fabs(value) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(value);
  return true;
}

bool Numbers(const json& node, size_t count, float* out) {
  if (!node.is_array() || node.size() != count) return false;
  for (size_t i = 0; i < count; ++i)
    if (!FloatNumber(node[i], out[i])) return false;
  return true;
}

bool LoadSprites(const BundleEntry& entry, Texture2D* texture, std::vector<std::shared_ptr<Object>>& out,
                 std::string& error) {
  const json meta = json::parse(entry.meta, nullptr, false);
  if (meta.is_discarded() || !meta.is_object() || !meta.contains("sprites") || !meta["sprites"].is_array()) {
    error = entry.path + ": the sprite list is not {\"sprites\": [...]}";
    return false;
  }
  for (const json& s : meta["sprites"]) {
    float rect[4], pivot[2] = {0.5f, 0.5f}, border[4] = {0, 0, 0, 0}, pixelsPerUnit = 100.0f;
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !Numbers(s.value("rect", json()), 4, rect) ||
        (s.contains("pivot") && !Numbers(s["pivot"], 2, pivot)) ||
        (s.contains("border") && !Numbers(s["border"], 4, border)) ||
        (s.contains("pixelsPerUnit") && !FloatNumber(s["pixelsPerUnit"], pixelsPerUnit))) {
      error = entry.path + ": a sprite needs a name and a rect of four numbers, and its pivot, border and "
                           "pixelsPerUnit must be numbers a float holds";
      return false;
    }
    if (rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 || rect[0] + rect[2] > texture->width() ||
        rect[1] + rect[3] > texture->height()) {
      error = entry.path + ": sprite " + s["name"].get<std::string>() + " lies outside the texture";
      return false;
    }
    auto sprite = Sprite::Create(texture, Rect(rect[0], rect[1], rect[2], rect[3]), Vector2(pivot[0], pivot[1]),
                                 pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f,
                                 Vector4(border[0], border[1], border[2], border[3]));
    sprite->SetName(s["name"].get<std::string>());
    out.push_back(std::move(sprite));
  }
  return true;
}

bool LoadTexture(const BundleEntry& entry, std::vector<std::shared_ptr<Object>>& out, std::string& error) {
  auto texture = std::make_shared<Texture2D>();
  if (!texture->LoadImage(entry.data, entry.size)) {
    error = entry.path + " is not a PNG image";
    return false;
  }
  texture->SetName(std::string(entry.name()));
  out.push_back(texture);
  return entry.meta.empty() || LoadSprites(entry, texture.get(), out, error);
}

[[maybe_unused]] const bool registered = (AssetLoaders::Register(AssetKind::Texture, LoadTexture), true);

}  // namespace
}  // namespace eng
