/*
 * Maps each column of the global table to a row member by name, and parse hands out a fresh copy
 * that shares nothing with the row.
 */
#include "world/config/Global.h"

namespace Kel {

ENG_REGISTER(Global) { Global::DescribeFields(b); }

void Global::DescribeFields(eng::TypeBuilder<Global>& b) {
  b.Field("id", &Global::id_)
      .Field("value", &Global::value_)
      .Field("type", &Global::type_)
      .Field("icon", &Global::icon_)
      .Field("name", &Global::name_);
}

std::shared_ptr<GlobalDefine> Global::parse() const {
  auto d = std::make_shared<GlobalDefine>();
  d->id = id_;
  d->value = value_;
  d->type = type_;
  d->icon = icon_;
  d->name = name_;
  return d;
}

}  // namespace Kel
