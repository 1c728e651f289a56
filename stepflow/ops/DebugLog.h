#pragma once
#include "engine/object/EnumValues.h"
#include "stepflow/OperationAttribute.h"
#include "stepflow/StepOperation.h"
#include "stepflow/StringParameter.h"

namespace Kel {

enum class ELogType { Info = 0, Warning = 1, Error = 2 };

// Writes "<Name>: <message>" to the engine console at its level and completes.
class DebugLog : public StepOperation {
  ENG_TYPE(DebugLog, StepOperation)

 public:
  static inline const OperationAttribute kAttribute{"Debug/Log"};
  ELogType LogType = ELogType::Info;
  StringParameter LogMessage;
  std::string Intro() const override { return "打印控制台日志"; }

 protected:
  void OnInit() override;
  void OnBegin() override;
};

}  // namespace Kel

ENG_ENUM_VALUES(Kel::ELogType, Kel::ELogType::Info, Kel::ELogType::Error)
