#pragma once
#include <optional>
#include <string>

namespace eng {
class Image;
class RawImage;
}  // namespace eng

namespace Kel {

// Pictures by name from content folders into UI images, and toasts.
class UIUtility {
 public:
  // The real time (seconds since start-up) of the last toast shown; none before the first.
  static inline std::optional<float> m_Time;
  // How close two toasts may follow each other, in real seconds.
  static constexpr float kToastGap = 1.5f;

  // The sprite spriteName of folderName into the image. Not found: "找不到图片：<name>" on
  // the GKU channel, and the image cleared when isUseNull. With isAutoRelease the asset
  // lives as long as the scene; otherwise it is never given back.
  static void LoadSprite(eng::Image* image, const std::string& spriteName, const std::string& folderName,
                         bool isUseNull, bool isAutoRelease);
  static void LoadTexture(eng::RawImage* image, const std::string& texName, const std::string& folderName,
                          bool isUseNull, bool isAutoRelease);
  // The texture shown as a sprite over all of it (pivot at its corner, one pixel a unit).
  static void LoadTexture(eng::Image* image, const std::string& texName, const std::string& folderName,
                          bool isUseNull, bool isAutoRelease);
  // Opens the toast page and shows the text for closeTime seconds; nothing for an empty
  // text or within 1.5 real seconds of the last toast.
  static void ShowToast(const std::string& text, float closeTime);
};

}  // namespace Kel
