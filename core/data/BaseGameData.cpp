/*
 * Loads the player record from the local preferences and writes each change back. Plain numbers
 * are stored as integers, while currency, shapes and preferences are stored as JSON text, built by
 * the ToJson and ShapeJson helpers and read by the parsers through ReadText. Setters update memory
 * first, then the store, then publish, so a listener that reads back sees the new value. SetLoop
 * and SetAdSwitch publish nothing. Init must run first, as the preference pointer is null until
 * then.
 */
#include "core/data/BaseGameData.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/events/GameCtxEvtManager.h"
#include "core/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"

namespace Kel {

namespace {

using Json = nlohmann::ordered_json;

// Looked up on each call rather than cached, so it follows whichever engine is current.
eng::Prefs& Prefs() { return eng::Engine::Current().prefs(); }

// Members by name, as the record's JSON form is read: absent or null members keep their
// default, a member of another kind fails the whole text.
bool ReadInt(const Json& object, const char* key, int32_t& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (it->is_number_integer()) {
    // Unsigned values are compared as unsigned first, because one above the signed 64-bit range
    // would turn negative when read as int64. So 2147483648 is refused, not wrapped.
    if (it->is_number_unsigned() ? it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                 : (it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                    it->get<int64_t>() > std::numeric_limits<int32_t>::max()))
      return false;
    out = static_cast<int32_t>(it->get<int64_t>());
    return true;
  }
  if (it->is_number_float()) {
    double d = it->get<double>();
    // Whole numbers written as floats are accepted: 5.0 reads as 5, while 5.5 fails the text.
    if (std::floor(d) != d || d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max())
      return false;
    out = static_cast<int32_t>(d);
    return true;
  }
  return false;
}

bool ReadDouble(const Json& object, const char* key, double& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_number()) return false;
  out = it->get<double>();
  return true;
}

bool ReadBool(const Json& object, const char* key, bool& out) {
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

std::optional<Json> Parse(const std::string& text) {
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value
  // instead.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

std::optional<Currency> ParseCurrency(const std::string& text) {
  auto j = Parse(text);
  Currency c;
  // The tests run left to right, so j is dereferenced only after it is known to hold an object.
  // The text {"gold":5} passes and leaves diamond at its default.
  if (!j || !j->is_object() || !ReadInt(*j, "gold", c.gold) || !ReadInt(*j, "diamond", c.diamond)) return std::nullopt;
  return c;
}

// A null pointer means the JSON did not fit; the callers turn it into a failed parse.
std::shared_ptr<UnlockShape> ShapeFromJson(const Json& j) {
  auto shape = std::make_shared<UnlockShape>();
  if (!j.is_object() || !ReadInt(j, "shapeId", shape->shapeId)) return nullptr;
  return shape;
}

std::optional<std::shared_ptr<UnlockShape>> ParseShape(const std::string& text) {
  auto j = Parse(text);
  if (!j) return std::nullopt;
  // SetCurrencyShape stores a null record as the text null; it is read back as a default shape,
  // not as a failure.
  if (j->is_null()) return std::make_shared<UnlockShape>();
  auto shape = ShapeFromJson(*j);
  if (!shape) return std::nullopt;
  return shape;
}

std::optional<std::shared_ptr<UnlockShapeList>> ParseShapes(const std::string& text) {
  auto j = Parse(text);
  if (!j || !j->is_array()) return std::nullopt;
  auto list = std::make_shared<UnlockShapeList>();
  for (const Json& entry : *j) {
    auto shape = ShapeFromJson(entry);
    // One entry that does not fit fails the whole list, so a parsed list holds no null pointers.
    if (!shape) return std::nullopt;
    list->push_back(std::move(shape));
  }
  return list;
}

std::optional<std::shared_ptr<LocalPreferenceData>> ParsePreference(const std::string& text) {
  auto j = Parse(text);
  auto data = std::make_shared<LocalPreferenceData>();
  if (!j || !j->is_object() || !ReadBool(*j, "viberate", data->viberate) || !ReadDouble(*j, "bgSound", data->bgSound) ||
      !ReadDouble(*j, "fxSound", data->fxSound))
    return std::nullopt;
  return data;
}

std::string ToJson(const Currency& c) { return Json{{"gold", c.gold}, {"diamond", c.diamond}}.dump(); }
Json ShapeJson(const UnlockShape& s) { return Json{{"shapeId", s.shapeId}}; }
std::string ToJson(const UnlockShapeList& list) {
  Json array = Json::array();
  for (const auto& shape : list) array.push_back(shape ? ShapeJson(*shape) : Json());
  return array.dump();
}
std::string ToJson(const LocalPreferenceData& p) {
  return Json{{"viberate", p.viberate}, {"bgSound", p.bgSound}, {"fxSound", p.fxSound}}.dump();
}

// The stored text of key, parsed; nothing when absent; nothing and an error line when it
// does not parse, so the caller takes the key's default and the start-up goes on.
template <class Parser>
auto ReadText(const char* key, Parser parse) -> decltype(parse(std::string())) {
  std::string text = Prefs().GetString(key, "");
  // An empty text counts as absent and brings the default without an error line.
  if (text.empty()) return std::nullopt;
  auto value = parse(text);
  if (!value) Log::Error("BaseGameData: stored " + std::string(key) + " does not parse, default used: " + text);
  return value;
}

}  // namespace

// Fields are assigned directly, not through the setters, so loading the level, currency and shapes
// publishes nothing and writes nothing back.
void BaseGameData::Init() {
  _curLv = Prefs().GetInt(kCurLvKey, 1);
  // A stored level of 0 is raised to 1 in memory only; the stored value stays until SetCurrLv
  // runs.
  if (_curLv == 0) _curLv = 1;
  _loop = Prefs().GetInt(kLoopKey, 0);
  _curCurrency = ReadText(kCurCurrencyKey, ParseCurrency).value_or(Currency{});
  _curShape = ReadText(kCurShapeKey, ParseShape).value_or(std::make_shared<UnlockShape>());
  _unlockShapes = ReadText(kUnlockShapesKey, ParseShapes).value_or(std::make_shared<UnlockShapeList>());
  auto preference = ReadText(kLocalPreferenceKey, ParsePreference);
  // These defaults are spelled out here, whereas SaveLocalPreference, when given null, takes the
  // struct's own.
  if (!preference) preference = std::make_shared<LocalPreferenceData>(LocalPreferenceData{true, 1.0, 1.0});
  // Listeners run inside this call, before the ad switch is loaded on the next line, so one that
  // reads GetAdSwitch sees the value from before.
  SaveLocalPreference(*preference);
  _adSwitch = Prefs().GetInt(kAdSwitchKey, 1);
}

void BaseGameData::SetCurrLv(int lv) {
  _curLv = lv;
  Prefs().SetInt(kCurLvKey, lv);
  // Published even when the level is unchanged; the any holds a plain int, so a listener must cast
  // to exactly that type.
  GameCtxEvtManager::PubEvt(LV_CHANGE_NOTIFY, std::any(lv));
}

void BaseGameData::SetLoop(int loop) {
  _loop = loop;
  Prefs().SetInt(kLoopKey, loop);
}

// An exact amount is enough: 50 gold held against a cnt of 50 is true. A currency type outside the
// two cases is false.
bool BaseGameData::CheckCurrencyEnough(ECurrencyType kCurrencyType, int cnt) const {
  switch (kCurrencyType) {
    case ECurrencyType::kGold: return _curCurrency.gold >= cnt;
    case ECurrencyType::kDiamonds: return _curCurrency.diamond >= cnt;
  }
  return false;
}

// Asking CheckCurrencyEnough before adding a negative amount is left to the caller.
Currency BaseGameData::AddCurrency(Currency currency) {
  _curCurrency = _curCurrency + currency;
  Prefs().SetString(kCurCurrencyKey, ToJson(_curCurrency));
  GameCtxEvtManager::PubEvt(CURRENCY_CHANGE_NOTIFY, std::any(_curCurrency));
  return _curCurrency;
}

// The record is shared, not copied: a later edit through another pointer shows in memory but is
// not stored until this is called again.
void BaseGameData::SetCurrencyShape(std::shared_ptr<UnlockShape> unlockShape) {
  _curShape = std::move(unlockShape);
  Prefs().SetString(kCurShapeKey, _curShape ? ShapeJson(*_curShape).dump() : "null");
  GameCtxEvtManager::PubEvt(SHAPE_CHANGE_NOTIFY, std::any(_curShape));
}

bool BaseGameData::AddUnlockShape(std::shared_ptr<UnlockShape> unlockShape) {
  for (const auto& held : *_unlockShapes)
    if (held == unlockShape) return false;
  _unlockShapes->push_back(std::move(unlockShape));
  Prefs().SetString(kUnlockShapesKey, ToJson(*_unlockShapes));
  // Listeners get the live list itself, which later additions also change.
  GameCtxEvtManager::PubEvt(UNLOCK_SHAPE_NOTIFY, std::any(_unlockShapes));
  return true;
}

void BaseGameData::SaveLocalPreference(std::shared_ptr<LocalPreferenceData> localPreferenceData) {
  // A null record is replaced so that the dereference two lines below is valid and the held
  // pointer is not null after a save.
  if (!localPreferenceData) localPreferenceData = std::make_shared<LocalPreferenceData>();
  _localPreferenceData = std::move(localPreferenceData);
  Prefs().SetString(kLocalPreferenceKey, ToJson(*_localPreferenceData));
  GameCtxEvtManager::PubEvt(LOCAL_PREFERENCE_NOTIFY, std::any(_localPreferenceData));
}

void BaseGameData::SetAdSwitch(int adSwitchValue) {
  _adSwitch = adSwitchValue;
  Prefs().SetInt(kAdSwitchKey, adSwitchValue);
}

}  // namespace Kel
