/*
 * Turns loosely typed parameters into text records and hands them to recordObserver.
 * UpdateBaseMediator and VersionUpdateProxy choose a kind by whether parama is given;
 * RecordDataToServer then looks up the ids in kIds and passes the record to the singleton
 * instance. StartChallenge and AnalysisServerData skip that table. The endpoint address comes
 * separately over the cross-context bus, from AddEvtListenerEvent until OnDestroy.
 */
#include "core/data/AnalysisMgr.h"

#include <charconv>
#include <cstdint>

#include "core/events/CrossCtxEvtManager.h"
#include "core/log/Log.h"

namespace Kel {

ENG_REGISTER(AnalysisMgr) {}

namespace {

struct Ids {
  const char* className;
  EnumSameClassType kind;
  const char* actionId;
  const char* moduleId;
};

// Class name and kind together form the key, since one class name can have two rows with different
// action ids.
constexpr Ids kIds[] = {
    {"VersionUpdateProxy", EnumSameClassType::kOne, "1001", "1000"},
    {"VersionUpdateProxy", EnumSameClassType::kTwo, "1002", "1000"},
    {"UpdateBaseMediator", EnumSameClassType::kOne, "1003", "1000"},
    {"UpdateBaseMediator", EnumSameClassType::kTwo, "1004", "1000"},
    {"EnterGameCommand", EnumSameClassType::kOne, "1005", "1000"},
    {"LoginMediator", EnumSameClassType::kOne, "1006", "1000"},
    {"LevelMediator", EnumSameClassType::kOne, "30001", "30000"},
    {"ResultMediator", EnumSameClassType::kOne, "30002", "30000"},
};

// Add and remove both build their callback here, so they name the same object and method.
ObjEvtCallback HttpListener(AnalysisMgr* self) { return ObjEvtCallback(self, &AnalysisMgr::SetAnalysisHttp); }

// Only the keys given, so a missing one stays missing.
AnalysisMgr::Args Pick(const AnalysisMgr::Args& args, std::initializer_list<const char*> keys) {
  AnalysisMgr::Args picked;
  for (const char* key : keys)
    if (auto it = args.find(key); it != args.end()) picked.emplace(key, it->second);
  return picked;
}

template <class T>
std::string Number(T value) {
  // to_chars ignores the locale and gives the shortest text that reads back to the same
  // floating-point value, so 0.5 becomes "0.5" and 2.0 becomes "2".
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// any_cast matches the exact stored type without conversion, so each integer width needs its own
// branch; a short, for instance, ends at the warning and is left out.
std::optional<std::string> AnalysisMgr::ValueText(const std::any& value) {
  if (!value.has_value()) return std::nullopt;
  if (auto* s = std::any_cast<std::string>(&value)) return *s;
  if (auto* s = std::any_cast<const char*>(&value)) return *s ? std::optional<std::string>(*s) : std::nullopt;
  if (auto* s = std::any_cast<std::string_view>(&value)) return std::string(*s);
  if (auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
  if (auto* n = std::any_cast<int>(&value)) return Number(*n);
  if (auto* n = std::any_cast<long>(&value)) return Number(*n);
  if (auto* n = std::any_cast<long long>(&value)) return Number(*n);
  if (auto* n = std::any_cast<unsigned>(&value)) return Number(*n);
  if (auto* n = std::any_cast<unsigned long>(&value)) return Number(*n);
  if (auto* n = std::any_cast<unsigned long long>(&value)) return Number(*n);
  if (auto* n = std::any_cast<float>(&value)) return Number(*n);
  if (auto* n = std::any_cast<double>(&value)) return Number(*n);
  Log::Warn("AnalysisMgr: a parameter of type ", value.type().name(), " has no text; left out");
  return std::nullopt;
}

void AnalysisMgr::AddEvtListenerEvent() {
  // Removal comes first so that a repeated call does not register a second time; swapping the
  // lines would take away the listener just added.
  CrossCtxEvtManager::RemoveEvtListener(SET_ANALYSIS_HTTP, HttpListener(this));
  CrossCtxEvtManager::AddEvtListener(SET_ANALYSIS_HTTP, HttpListener(this));
}

// A payload without text keeps the address held before.
void AnalysisMgr::SetAnalysisHttp(const std::any& data) {
  if (auto text = ValueText(data))
    m_analysisHttp = *text;
  else
    Log::Warn("AnalysisMgr: SetAnalysisHttp without an address");
}

// The listener carries a pointer to this object, so it must leave the bus before the object goes.
void AnalysisMgr::OnDestroy() { CrossCtxEvtManager::RemoveEvtListener(SET_ANALYSIS_HTTP, HttpListener(this)); }

// A class and kind without a row in kIds still produce a record, only without ids.
// EnterGameCommand with parama 5 gives actionId "1005", moduleId "1000" and parama "5".
void AnalysisMgr::RecordDataToServer(std::string_view className, EnumSameClassType sameCalssType, const Args& args) {
  AnalysisRecord record;
  for (const Ids& ids : kIds) {
    if (className == ids.className && sameCalssType == ids.kind) {
      record.Set("actionId", ids.actionId);
      record.Set("moduleId", ids.moduleId);
      break;
    }
  }
  for (const char* key : {"parama", "paramb", "paramc", "paramd"}) {
    auto it = args.find(key);
    if (it == args.end()) continue;
    if (auto text = ValueText(it->second)) record.Set(key, *text);
  }
  // The record goes to the observer of Instance(), not of this object, and is dropped when there
  // is no instance.
  if (AnalysisMgr* instance = Instance()) instance->SendDataToServer(record);
}

void AnalysisMgr::EnterGameCommand(const Args& args) {
  // Only the key's presence counts: a parama holding null passes here and is then left out of the
  // record.
  if (!args.contains("parama")) return;
  RecordDataToServer("EnterGameCommand", EnumSameClassType::kOne, Pick(args, {"parama"}));
}

// Without parama this records action 1003 with args as given; with it, action 1004 and parama
// alone.
void AnalysisMgr::UpdateBaseMediator(const Args& args) {
  if (!args.contains("parama"))
    RecordDataToServer("UpdateBaseMediator", EnumSameClassType::kOne, args);
  else
    RecordDataToServer("UpdateBaseMediator", EnumSameClassType::kTwo, Pick(args, {"parama"}));
}

// Without parama this records action 1001; with it, action 1002 with parama and, when given,
// paramb.
void AnalysisMgr::VersionUpdateProxy(const Args& args) {
  if (!args.contains("parama"))
    RecordDataToServer("VersionUpdateProxy", EnumSameClassType::kOne, args);
  else
    RecordDataToServer("VersionUpdateProxy", EnumSameClassType::kTwo, Pick(args, {"parama", "paramb"}));
}

void AnalysisMgr::StartChallenge(const std::string& actionId, const std::string& status, int level, int smallLevel) {
  AnalysisRecord record;
  record.Set("actionId", actionId);
  record.Set("moduleId", "30000");
  record.Set("parama", std::to_string(level));
  record.Set("paramb", std::to_string(smallLevel));
  record.Set("paramc", status);
  SendDataToServer(record);
}

void AnalysisMgr::AnalysisServerData(const std::string& moduleId, const std::string& actionId,
                                     const std::string& parama, const std::string& paramb,
                                     const std::string& paramc, const std::string& paramd,
                                     const std::string& parame, const std::string& paramf) {
  AnalysisRecord record;
  record.Set("moduleId", moduleId);
  record.Set("actionId", actionId);
  const std::pair<const char*, const std::string*> params[] = {{"parama", &parama}, {"paramb", &paramb},
                                                               {"paramc", &paramc}, {"paramd", &paramd},
                                                               {"parame", &parame}, {"paramf", &paramf}};
  // Empty texts are left out, so the record answers nothing for them; the two ids above are set
  // even when empty.
  for (const auto& [key, value] : params)
    if (!value->empty()) record.Set(key, *value);
  SendDataToServer(record);
}

// The observer runs inside this call and gets a reference to the caller's local record, so it must
// copy what it wants to keep.
void AnalysisMgr::SendDataToServer(const AnalysisRecord& record) {
  if (recordObserver) recordObserver(record);
}

}  // namespace Kel
