#pragma once
#include <string>
#include <vector>

#include "core/singleton/SingletonMonoBehavior.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "paint/toys/FallToyAni.h"
#include "world/state/EItemType.h"

namespace eng {
class Material;
class Sprite;
}  // namespace eng

namespace Kel {

// The colour and picture sets that the item lists and steps offer, filled in the making
// scene: the colours of each colour list, the pictures of the model and squeezing lists,
// the squeezing hand's states, the throws of the end scene and the groove-box materials.
class ColorMgr : public SingletonMonoBehavior<ColorMgr> {
  ENG_TYPE(ColorMgr, eng::Behaviour)

 public:
  std::vector<eng::Color> m_lstColors1;    // every item kind without a set of its own
  std::vector<eng::Color> m_toyColors;     // kToyColor
  std::vector<eng::Color> m_cookieColors;  // kCookieColor
  std::vector<eng::Color> m_lstColors2;    // kGrooveColor
  std::vector<eng::Ref<eng::Sprite>> m_modelSprites;
  std::vector<eng::Ref<eng::Sprite>> m_ravageSprites;  // kRavageIcon
  std::vector<std::string> RavageName;                 // hand states by squeezing icon
  std::vector<FallToyAni> FallToyAnis;
  std::vector<eng::Ref<eng::Material>> m_lstMatGroove;  // by groove colour index
  std::vector<eng::Color> m_lstColorsTmp;

  // The set itself, not a copy.
  std::vector<eng::Color>& GetColorByItemType(EItemType kind);
  std::vector<eng::Ref<eng::Sprite>>& GetSpriteByItemType(EItemType kind);
  // The material at min(index, count - 1); null, with an error line, for a negative index
  // or an empty list.
  eng::Material* GetMatGroove(int index) const;
  static eng::Color TurnColor(eng::Color c);

  const std::vector<eng::Color>& ColorTmp() const { return m_lstColorsTmp; }
  void SetColorTmp(const std::vector<eng::Color>& colors);

 protected:
  void Init() override;
};

}  // namespace Kel
