/*
 * Stores textures as PNG files and reads them back, at the path that SaveSettings::FullPath checks
 * and builds. An empty path means the settings were refused and already logged, so each method
 * then returns false or null without a message of its own.
 */
#include "pkg/savefile/SaveImages.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/console/Console.h"
#include "engine/render/Texture2D.h"
#include "engine/platform/AtomicFile.h"

namespace pkg::savefile {
namespace fs = std::filesystem;

bool SaveImages::SaveImage(const eng::Texture2D& texture, const SaveSettings& settings) {
  const fs::path file = settings.FullPath();
  if (file.empty()) return false;
  // Encoded in memory before the disk is touched, so a texture that cannot be encoded leaves an
  // earlier image in place.
  const std::vector<uint8_t> png = texture.EncodeToPNG();
  if (png.empty()) {
    eng::Console::Error("image " + file.string() + " not saved: the texture cannot be encoded");
    return false;
  }
  std::string error;
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (!eng::AtomicFile::Write(file, png, &error)) {
    eng::Console::Error("image " + file.string() + " not saved: " + error);
    return false;
  }
  return true;
}

std::shared_ptr<eng::Texture2D> SaveImages::LoadImage(const SaveSettings& settings) {
  const fs::path file = settings.FullPath();
  std::error_code ec;
  // A missing file is an ordinary answer and is not logged, unlike a file that exists but cannot
  // be decoded.
  if (file.empty() || !fs::is_regular_file(file, ec)) return nullptr;
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = std::make_shared<eng::Texture2D>(2, 2, eng::TextureFormat::RGBA32, false);
  texture->SetName(file.stem().string());
  // A file that could not be opened also ends up here, since a failed stream yields no bytes.
  if (bytes.empty() || !texture->LoadImage(bytes)) {
    eng::Console::Error("image " + file.string() + " cannot be read");
    return nullptr;
  }
  return texture;
}

bool SaveImages::FileExists(const SaveSettings& settings) {
  const fs::path file = settings.FullPath();
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

bool SaveImages::DeleteFile(const SaveSettings& settings) {
  const fs::path file = settings.FullPath();
  std::error_code ec;
  // An absent file and a failed removal both return false; the reason in ec is dropped.
  return !file.empty() && fs::remove(file, ec);
}

}  // namespace pkg::savefile
