/*
 * Registers the model's name and its three mesh references as fields under their member names.
 */
#include "paint/toys/GrooveModelInfo.h"

namespace Kel {

ENG_REGISTER(GrooveModelInfo) {
  b.Field("name", &GrooveModelInfo::name)
      .Field("meshBase", &GrooveModelInfo::meshBase)
      .Field("meshShell", &GrooveModelInfo::meshShell)
      .Field("meshKey", &GrooveModelInfo::meshKey);
}

}  // namespace Kel
