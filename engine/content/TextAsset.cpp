/*
 * Moves both strings into the asset; the registration body is empty.
 */
#include "engine/content/TextAsset.h"

namespace eng {

TextAsset::TextAsset(std::string name, std::string text) : text_(std::move(text)) { SetName(std::move(name)); }

ENG_REGISTER(TextAsset) {}

}  // namespace eng
