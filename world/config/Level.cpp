/*
 * Binds the level columns to a row's members and parses a row, copying all but stepMapArray as
 * they stand and cutting that one text into a list.
 */
#include "world/config/Level.h"

namespace Kel {

ENG_REGISTER(Level) { Level::DescribeFields(b); }

void Level::DescribeFields(eng::TypeBuilder<Level>& b) {
  b.Field("id", &Level::id_)
      .Field("level", &Level::level_)
      .Field("client", &Level::client_)
      .Field("referenceMap", &Level::referenceMap_)
      .Field("stepMapArray", &Level::stepMapArray_)
      .Field("rope", &Level::rope_)
      .Field("reward", &Level::reward_);
}

namespace {

// Split at every "#", empty pieces kept; an empty text is one empty piece.
std::vector<std::string> SplitSteps(const std::string& text) {
  // Starting with one piece means n separators give n + 1 pieces: "a#b##" becomes "a", "b" and two
  // empty ones.
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == '#')
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

}  // namespace

std::shared_ptr<LevelDefine> Level::parse() const {
  auto d = std::make_shared<LevelDefine>();
  d->id = id_;
  d->level = level_;
  d->client = client_;
  d->referenceMap = referenceMap_;
  d->stepMapArray = SplitSteps(stepMapArray_);
  d->rope = rope_;
  d->reward = reward_;
  return d;
}

}  // namespace Kel
