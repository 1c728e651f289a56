#include "paint/toys/AreaColor.h"

#include <algorithm>

#include "core/log/Log.h"
#include "core/utils/GameUtil.h"

namespace Kel {

ENG_REGISTER(AreaColor) {
  b.Field("listNum", &AreaColor::listNum)
      .Field("recommandColors", &AreaColor::recommandColors)
      .Field("randomColors", &AreaColor::randomColors);
}

std::vector<eng::Color> AreaColor::GetColors(int count) {
  // Compared with the count asked for rather than the size of the cache: a pool smaller
  // than count would otherwise be drawn anew on every call.
  if (count != m_cachedCount) {
    std::vector<eng::Color> drawn = randomColors;
    GameUtil::Shuffle(drawn);
    drawn.insert(drawn.begin(), recommandColors.begin(), recommandColors.end());
    drawn.resize(std::min(drawn.size(), static_cast<size_t>(std::max(count, 0))));
    GameUtil::Shuffle(drawn);
    _colors = std::move(drawn);
    m_cachedCount = count;
  }
  return _colors;
}

eng::Color AreaColor::GetRecommandColor() const {
  if (recommandColors.empty()) {
    Log::Error(" RecommondColor is null");
    return eng::Color();
  }
  return recommandColors.front();
}

}  // namespace Kel
