/*
 * Turns a JSON object into a list of typed rows and logs how long that took. The text comes from
 * the loader given at construction; GetData keeps the result by name, an empty one too, so a
 * missing resource is not tried again until Close.
 */
#include "content/data/DataSource.h"

#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/object/FieldSerializer.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {
double RealTime() { return eng::Engine::HasCurrent() ? eng::Engine::Current().clock().Seconds() : 0.0; }
}  // namespace

std::optional<std::string> DataSource::BuiltInText(const std::string& path) {
  if (eng::Ref<eng::TextAsset> text = eng::Resources::Load<eng::TextAsset>(path)) return text->text();
  return std::nullopt;
}

DataSource::Rows DataSource::ParseFromJson(const eng::TypeInfo& type, const std::string& name) {
  const double started = RealTime();
  const std::string path = GetPath(name);
  Rows rows;
  std::optional<std::string> text = loader_ ? loader_(path) : std::nullopt;
  if (text) {
    // Parsing is told not to throw, so bad text comes back as a discarded value. The ordered type
    // keeps the rows in the order of the text.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      Log::Error("Json data is not an object: " + path);
    } else {
      // Keys serve only the error line: {"a": {...}, "b": {...}} gives two rows, and a bad "a"
      // still leaves "b".
      for (auto& [key, value] : j.items()) {
        std::shared_ptr<eng::Serializable> row = type.Create();
        std::string error;
        if (!row || !eng::FieldSerializer::ReadFields(nlohmann::json(value), *row, type, {}, error)) {
          Log::Error("Json row " + key + " of " + path + " skipped: " + error);
          continue;
        }
        rows.push_back(std::move(row));
      }
    }
  }
  Log::WarnFormat("Json open data path: {0} cost :{1} ", path, RealTime() - started);
  return rows;
}

}  // namespace Kel
