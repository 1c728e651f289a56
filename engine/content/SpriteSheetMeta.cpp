/*
 * Reads a sprite sheet's JSON into entries and stops at the first fault. The error is a fragment
 * without a file name, for the caller to put its path in front. Entries read before the fault stay
 * in the output list, so its content counts only when Parse returns true.
 */
#include "engine/content/SpriteSheetMeta.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

using json = nlohmann::json;

// A double past the float range has no float value.
bool FloatNumber(const json& node, float& out) {
  if (!node.is_number()) return false;
  const double value = node.get<double>();
  // Written as a negated comparison so that NaN fails too. The range is tested before the cast
  // because converting an out-of-range double to float is undefined.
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

}  // namespace

bool SpriteSheetMeta::Parse(const json& doc, int width, int height, std::vector<Entry>& out, std::string& error) {
  if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
    error = "needs a \"sprites\" array";
    return false;
  }
  for (const json& s : doc["sprites"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
      error = "has a sprite without a name";
      return false;
    }
    Entry e;
    e.name = s["name"].get<std::string>();
    if (!s.contains("rect") || !Numbers(s["rect"], 4, e.rect)) {
      error = "sprite " + e.name + " needs a rect of four numbers";
      return false;
    }
    // Optional keys: a missing one keeps the default from Entry, but one that is present with the
    // wrong shape fails the sheet.
    const struct {
      const char* key;
      size_t count;  // 0: one number, not a list
      float* into;
    } optional[] = {{"pivot", 2, e.pivot}, {"border", 4, e.border}, {"pixelsPerUnit", 0, &e.pixelsPerUnit}};
    for (const auto& o : optional) {
      if (!s.contains(o.key)) continue;
      if (o.count == 0 ? !FloatNumber(s[o.key], *o.into) : !Numbers(s[o.key], o.count, o.into)) {
        error = "sprite " + e.name + ": " + o.key +
                (o.count ? " needs " + std::to_string(o.count) + " numbers" : std::string(" needs a number"));
        return false;
      }
    }
    // Touching the edge is allowed: in a 64 × 64 image, x 48 with width 16 ends at 64 and passes,
    // while x 49 ends at 65 and fails.
    const double x = e.rect[0], y = e.rect[1], w = e.rect[2], h = e.rect[3];
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || (width > 0 && (x + w > width || y + h > height))) {
      error = "sprite " + e.name + " lies outside the image";
      return false;
    }
    out.push_back(std::move(e));
  }
  return true;
}

}  // namespace eng
