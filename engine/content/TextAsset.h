/*
 * Keeps one string that serves as both text and bytes, so size counts bytes, not characters.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/TypeRegistry.h"

namespace eng {

// Text or raw bytes loaded from a bundle.
class TextAsset final : public Object {
  ENG_TYPE(TextAsset, Object)

 public:
  TextAsset() = default;
  TextAsset(std::string name, std::string text);

  const std::string& text() const { return text_; }
  // Builds a new vector on each call, whereas text() returns a reference.
  std::vector<uint8_t> bytes() const { return {text_.begin(), text_.end()}; }
  size_t size() const { return text_.size(); }

 private:
  std::string text_;
};

}  // namespace eng
