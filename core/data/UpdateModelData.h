/*
 * Holds one version entry as numbers and optional texts. FromJson fills a whole record at once,
 * and the setters replace single fields without checking them. The text getters return references
 * into the record, so they are valid only while it lives and show what a later setter stores.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Kel {

// The version entry of the server's version reply. Absent texts read as null.
class UpdateModelData {
 public:
  int32_t id() const { return id_; }
  void SetId(int32_t v) { id_ = v; }
  int32_t gamekey_id() const { return gamekey_id_; }
  void SetGamekey_id(int32_t v) { gamekey_id_ = v; }
  int32_t whitelist_show() const { return whitelist_show_; }
  void SetWhitelist_show(int32_t v) { whitelist_show_ = v; }
  // The server's content version code.
  int32_t version() const { return version_; }
  void SetVersion(int32_t v) { version_ = v; }
  // A newer installable package, opened in the browser.
  const std::optional<std::string>& pkg_url() const { return pkg_url_; }
  // Takes the text by value and moves it in; passing std::nullopt clears the field.
  void SetPkg_url(std::optional<std::string> v) { pkg_url_ = std::move(v); }
  // Base address of the content update.
  const std::optional<std::string>& meta_url() const { return meta_url_; }
  void SetMeta_url(std::optional<std::string> v) { meta_url_ = std::move(v); }
  // Kept as text, with no parsing into a time.
  const std::optional<std::string>& created_at() const { return created_at_; }
  void SetCreated_at(std::optional<std::string> v) { created_at_ = std::move(v); }
  const std::optional<std::string>& updated_at() const { return updated_at_; }
  void SetUpdated_at(std::optional<std::string> v) { updated_at_ = std::move(v); }
  const std::optional<std::string>& pkg_desc() const { return pkg_desc_; }
  void SetPkg_desc(std::optional<std::string> v) { pkg_desc_ = std::move(v); }
  const std::optional<std::string>& meta_desc() const { return meta_desc_; }
  void SetMeta_desc(std::optional<std::string> v) { meta_desc_ = std::move(v); }

  // A value that is not an object gives a record with all defaults, since no member can be found
  // in it.
  static UpdateModelData FromJson(const nlohmann::json& object);

 private:
  // A 0 in these numbers can mean that the member was absent, null or unreadable as well as a real
  // 0.
  int32_t id_ = 0;
  int32_t gamekey_id_ = 0;
  int32_t whitelist_show_ = 0;
  int32_t version_ = 0;
  // An empty text from the server is held as "", distinct from null.
  std::optional<std::string> pkg_url_;
  std::optional<std::string> meta_url_;
  std::optional<std::string> created_at_;
  std::optional<std::string> updated_at_;
  std::optional<std::string> pkg_desc_;
  std::optional<std::string> meta_desc_;
};

}  // namespace Kel
