/*
 * Registers the item's kind and its three texts as fields under their member names.
 */
#include "paint/toys/PropsInfo.h"

namespace Kel {

ENG_REGISTER(PropsInfo) {
  b.Field("itemType", &PropsInfo::itemType)
      .Field("itemName", &PropsInfo::itemName)
      .Field("refColor", &PropsInfo::refColor)
      .Field("value", &PropsInfo::value);
}

}  // namespace Kel
