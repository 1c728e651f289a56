#pragma once
// Where a page template puts its elements on the 750 × 1334 screen, read from the
// template's source, so that written input taps what the player would see.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Color32.h"
#include "tests/e2e/RunToys.h"

namespace e2e {

// A rectangle of the 750 × 1334 screen, pixels from the bottom-left corner.
struct Box {
  double x0, y0, x1, y1;
  double cx() const { return (x0 + x1) / 2; }
  double cy() const { return (y0 + y1) / 2; }
};

// A page template laid out over the whole screen, as the page manager places its pages.
class Layout {
 public:
  explicit Layout(const std::string& bundleAndName)
      : root_(nlohmann::json::parse(
            ReadText(std::filesystem::path(TOYS_SOURCE_DIR) / "assets/bundles" / (bundleAndName + ".tpl")), nullptr,
            false)) {}

  // Where the element at path ("center/setting_box/...") is; all zero when it is not there.
  Box Where(const std::string& path) const {
    Box box{0, 0, 750, 1334};
    const nlohmann::json* node = &root_;
    std::istringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
      node = Child(*node, name);
      if (!node) return Box{0, 0, 0, 0};
      box = Place(box, *node);
    }
    return box;
  }
  // The colour the element's image is given, as 8-bit channels.
  eng::Color32 ImageColour(const std::string& path) const {
    const nlohmann::json* node = &root_;
    std::istringstream parts(path);
    for (std::string name; node && std::getline(parts, name, '/');) node = Child(*node, name);
    if (node)
      for (const nlohmann::json& c : node->value("components", nlohmann::json::array()))
        if (c.value("$type", "") == "Image" && c.contains("color")) {
          auto channel = [&](int i) { return static_cast<uint8_t>(std::lround(c["color"][i].get<double>() * 255)); };
          return eng::Color32{channel(0), channel(1), channel(2), 255};
        }
    ADD_FAILURE() << "no image colour at " << path;
    return {};
  }

 private:
  static const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) return nullptr;
    for (const nlohmann::json& child : *children)
      if (child.value("name", "") == name) return &child;
    return nullptr;
  }
  static Box Place(const Box& parent, const nlohmann::json& node) {
    for (const nlohmann::json& c : node.value("components", nlohmann::json::array())) {
      if (c.value("$type", "") != "RectTransform") continue;
      auto at = [&](const char* key, int i, double fallback) {
        return c.contains(key) ? c[key][i].get<double>() : fallback;
      };
      auto axis = [&](int i, double from, double to, double& lo, double& hi) {
        const double a0 = from + (to - from) * at("anchorMin", i, 0.5), a1 = from + (to - from) * at("anchorMax", i, 0.5);
        const double size = a1 - a0 + at("sizeDelta", i, 100);
        const double pivot = at("pivot", i, 0.5);
        lo = a0 + (a1 - a0) * pivot + at("anchoredPosition", i, 0) - size * pivot;
        hi = lo + size;
      };
      Box box{};
      axis(0, parent.x0, parent.x1, box.x0, box.x1);
      axis(1, parent.y0, parent.y1, box.y0, box.y1);
      return box;
    }
    return parent;
  }

  nlohmann::json root_;
};

}  // namespace e2e
