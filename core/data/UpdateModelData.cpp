/*
 * Builds a version entry from the server's JSON names, each member read on its own so that one bad
 * value costs only its field.
 */
#include "core/data/UpdateModelData.h"

#include <nlohmann/json.hpp>

#include "core/data/JsonMembers.h"

namespace Kel {

UpdateModelData UpdateModelData::FromJson(const nlohmann::json& object) {
  using JsonMembers::Read;
  UpdateModelData d;
  Read(object, "id", d.id_);
  Read(object, "gamekey_id", d.gamekey_id_);
  Read(object, "whitelist_show", d.whitelist_show_);
  // A version sent as the text "12" also reads as 12.
  Read(object, "version", d.version_);
  Read(object, "pkg_url", d.pkg_url_);
  Read(object, "meta_url", d.meta_url_);
  Read(object, "created_at", d.created_at_);
  Read(object, "updated_at", d.updated_at_);
  Read(object, "pkg_desc", d.pkg_desc_);
  Read(object, "meta_desc", d.meta_desc_);
  return d;
}

}  // namespace Kel
