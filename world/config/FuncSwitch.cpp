/*
 * Binds the func_switch columns to the members of a row and copies a row into a separate object,
 * so a later change to one leaves the other alone.
 */
#include "world/config/FuncSwitch.h"

namespace Kel {

ENG_REGISTER(FuncSwitch) { FuncSwitch::DescribeFields(b); }

void FuncSwitch::DescribeFields(eng::TypeBuilder<FuncSwitch>& b) {
  b.Field("id", &FuncSwitch::id_)
      .Field("enumType", &FuncSwitch::enumType_)
      .Field("module", &FuncSwitch::module_)
      .Field("state", &FuncSwitch::state_);
}

std::shared_ptr<FuncSwitchDefine> FuncSwitch::parse() const {
  auto d = std::make_shared<FuncSwitchDefine>();
  d->id = id_;
  d->enumType = enumType_;
  d->module = module_;
  d->state = state_;
  return d;
}

}  // namespace Kel
