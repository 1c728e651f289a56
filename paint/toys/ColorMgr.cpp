/*
 * Holds the colour, sprite and material sets and looks them up by item kind or index. Init makes
 * the general and toy colours opaque, while the cookie and groove colours keep the alpha they were
 * given. The lookups by kind return references into the members, so writing through one changes
 * the set for later callers.
 */
#include "paint/toys/ColorMgr.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace Kel {

ENG_REGISTER(ColorMgr) {
  b.Field("m_lstColors1", &ColorMgr::m_lstColors1)
      .Field("m_toyColors", &ColorMgr::m_toyColors)
      .Field("m_cookieColors", &ColorMgr::m_cookieColors)
      .Field("m_lstColors2", &ColorMgr::m_lstColors2)
      .Field("m_modelSprites", &ColorMgr::m_modelSprites)
      .Field("m_ravageSprites", &ColorMgr::m_ravageSprites)
      .Field("RavageName", &ColorMgr::RavageName)
      .Field("FallToyAnis", &ColorMgr::FallToyAnis)
      .Field("m_lstMatGroove", &ColorMgr::m_lstMatGroove)
      .Field("m_lstColorsTmp", &ColorMgr::m_lstColorsTmp);
}

void ColorMgr::Init() {
  // The general and toy sets are shown as solid swatches whatever alpha the scene gave.
  for (eng::Color& c : m_lstColors1) c = TurnColor(c);
  for (eng::Color& c : m_toyColors) c = TurnColor(c);
}

std::vector<eng::Color>& ColorMgr::GetColorByItemType(EItemType kind) {
  switch (kind) {
    case EItemType::kToyColor: return m_toyColors;
    case EItemType::kCookieColor: return m_cookieColors;
    case EItemType::kGrooveColor: return m_lstColors2;
    default: return m_lstColors1;
  }
}

std::vector<eng::Ref<eng::Sprite>>& ColorMgr::GetSpriteByItemType(EItemType kind) {
  return kind == EItemType::kRavageIcon ? m_ravageSprites : m_modelSprites;
}

eng::Material* ColorMgr::GetMatGroove(int index) const {
  // The sign is checked before the cast, since -1 as size_t would clamp to the last material, and
  // an empty list would make size() - 1 wrap round. With three materials, index 5 gives min(5, 2)
  // = 2, the last one.
  if (index < 0 || m_lstMatGroove.empty()) {
    Log::Error("ColorMgr.GetMatGroove: no groove material for index", index, "among", m_lstMatGroove.size());
    return nullptr;
  }
  const size_t at = std::min(static_cast<size_t>(index), m_lstMatGroove.size() - 1);
  return m_lstMatGroove[at].get();
}

eng::Color ColorMgr::TurnColor(eng::Color c) {
  c.a = 1;
  return c;
}

void ColorMgr::SetColorTmp(const std::vector<eng::Color>& colors) {
  std::vector<eng::Color> given = colors;  // the caller may pass this very list
  // The old elements go here, so iterators taken from ColorTmp() earlier no longer hold.
  m_lstColorsTmp = std::move(given);
}

}  // namespace Kel
