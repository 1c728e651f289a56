#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// The sprites a texture's meta lists:
//   {"sprites": [{"name": "star", "rect": [x, y, w, h], "pivot": [0.5, 0.5],
//                 "pixelsPerUnit": 100, "border": [left, bottom, right, top]}]}
// Rectangles are in texture pixels from the bottom-left corner. The game's loader and the
// content builder read sheets through this one reader, so a sheet the build passes loads.
struct SpriteSheetMeta {
  struct Entry {
    std::string name;
    float rect[4] = {0, 0, 0, 0};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    float pixelsPerUnit = 100.0f;
  };

  // False, with the reason, when an entry is not of that shape, holds a number no float
  // holds, or lies outside a width × height image (not checked while the size is 0 × 0).
  static bool Parse(const nlohmann::json& doc, int width, int height, std::vector<Entry>& out, std::string& error);
};

}  // namespace eng
