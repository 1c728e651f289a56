/*
 * Derives an entry's file name and object name as views into `path`, which stay valid only while
 * that string lives unchanged.
 */
#include "engine/content/BundleEntry.h"

namespace eng {

std::string_view BundleEntry::fileName() const {
  std::string_view p = path;
  const size_t slash = p.find_last_of('/');
  return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

std::string_view BundleEntry::name() const {
  std::string_view f = fileName();
  // A leading dot does not start an extension: ".cfg" stays whole, while "Cup.x.tpl" gives
  // "Cup.x".
  const size_t dot = f.find_last_of('.');
  return dot == std::string_view::npos || dot == 0 ? f : f.substr(0, dot);
}

}  // namespace eng
