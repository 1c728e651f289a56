#pragma once

namespace Kel {

// The four layers of the UI root; each owns the orders from 1000 × (layer − 1).
enum class UILayer { LowLayer = 0, MidLayer = 1, HighLayer = 2, HighestLayer = 3 };

inline constexpr int kUILayerCount = 4;

inline const char* UILayerName(UILayer layer) {
  switch (layer) {
    case UILayer::LowLayer: return "LowLayer";
    case UILayer::MidLayer: return "MidLayer";
    case UILayer::HighLayer: return "HighLayer";
    case UILayer::HighestLayer: return "HighestLayer";
  }
  return "UnknownLayer";
}

}  // namespace Kel
