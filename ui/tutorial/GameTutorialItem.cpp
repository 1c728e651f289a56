#include "ui/tutorial/GameTutorialItem.h"

namespace Kel {

ENG_REGISTER(GameTutorialItem) {
  b.Field("gameObject", &GameTutorialItem::gameObject)
      .Field("TutorialType", &GameTutorialItem::TutorialType)
      .Field("DefHideType", &GameTutorialItem::DefHideType)
      .Field("DefWaitDuration", &GameTutorialItem::DefWaitDuration)
      .Field("HideType", &GameTutorialItem::HideType)
      .Field("IsWaiting", &GameTutorialItem::IsWaiting)
      .Field("WaitDuration", &GameTutorialItem::WaitDuration)
      .Field("WaitTime", &GameTutorialItem::WaitTime);
}

}  // namespace Kel
