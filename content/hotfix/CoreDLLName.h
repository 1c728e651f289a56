#pragma once

namespace Kel {

// The name of the framework's core code module (nothing reads it).
struct CoreDLLName {
  static constexpr const char* QV_CORE_DLL = "qvcore";
};

}  // namespace Kel
