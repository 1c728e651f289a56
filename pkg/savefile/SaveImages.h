#pragma once
#include <memory>

#include "pkg/savefile/SaveSettings.h"

namespace eng {
class Texture2D;
}

namespace pkg::savefile {

// Images saved as PNG files beside the save file, written through AtomicFile.
class SaveImages {
 public:
  // False (logged) when the texture cannot be encoded or the file not written.
  static bool SaveImage(const eng::Texture2D& texture, const SaveSettings& settings);
  // A new readable texture, or null: no such file, or one that is no image (logged).
  static std::shared_ptr<eng::Texture2D> LoadImage(const SaveSettings& settings);
  static bool FileExists(const SaveSettings& settings);
  // False when there was no such file.
  static bool DeleteFile(const SaveSettings& settings);
};

}  // namespace pkg::savefile
