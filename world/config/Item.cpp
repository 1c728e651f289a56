/*
 * Names the item columns for the reader and turns a row into its parsed form; value and materials
 * are passed on as plain text, not split or checked here.
 */
#include "world/config/Item.h"

namespace Kel {

ENG_REGISTER(Item) { Item::DescribeFields(b); }

void Item::DescribeFields(eng::TypeBuilder<Item>& b) {
  b.Field("id", &Item::id_)
      .Field("type", &Item::type_)
      .Field("unlockType", &Item::unlockType_)
      .Field("unlock", &Item::unlock_)
      .Field("value", &Item::value_)
      .Field("materials", &Item::materials_);
}

std::shared_ptr<ItemDefine> Item::parse() const {
  auto d = std::make_shared<ItemDefine>();
  d->id = id_;
  d->type = type_;
  d->unlockType = unlockType_;
  d->unlock = unlock_;
  d->value = value_;
  d->materials = materials_;
  return d;
}

}  // namespace Kel
