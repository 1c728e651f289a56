#pragma once

namespace Kel {

enum class EnumUpdateStep { kCheckStep = 0, kDownloadMeta = 1, kGetDiff = 2, kDownloadStep = 3, kUnzipStep = 4 };

}  // namespace Kel
