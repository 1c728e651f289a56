#pragma once
#include <memory>
#include <string>

#include "core/paths/Error.h"

namespace Kel {

// Payload of "metaDownloadFinish" and "updateFailed": a text and the error, if any.
struct UpdateDataEntity {
  std::string data;
  std::shared_ptr<Error> error;
};

}  // namespace Kel
