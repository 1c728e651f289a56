#pragma once
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/log/CompositeFormat.h"
#include "core/log/LogPart.h"

namespace Kel {

// The system's logging front. Every channel writes one entry: a header "[TAG hh:mm:ss.fff]"
// (12-hour clock) and the caller's parts joined by three blanks. An entry goes to the
// engine console (plain text on the phone, coloured rich text elsewhere; never at error
// level, Exception not at all) and, once Init has opened it, to the day's file
// "logs/ZEP-yyyy-MM-dd.log" under PathHelper::DataPath(), flushed per line.
//
// Any thread may log: entries are written whole under one lock (the file copier logs from
// pool workers).
class Log {
 public:
  struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
  };
  // The source of local time for headers and the file's date; tests inject fixed times.
  using Clock = std::function<LocalTime()>;

  struct Rgba {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
  };

  enum class Kind { Info, Error, Warn, Exception };

  // Levelled channels. Parts are strings, numbers or booleans: Log::Info("loaded", name, count).
  template <class... A> static void Info(const A&... parts) { Write(Kind::Info, "INFO", {LogPart(parts)...}); }
  template <class... A> static void Error(const A&... parts) { Write(Kind::Error, "ERROR", {LogPart(parts)...}); }
  template <class... A> static void Warn(const A&... parts) { Write(Kind::Warn, "WARN", {LogPart(parts)...}); }
  template <class... A> static void Exception(const A&... parts) {
    Write(Kind::Exception, "Exception", {LogPart(parts)...});
  }

  // Developer channels, written like Info under their own tag and colour.
  template <class... A> static void KIV(const A&... parts) { Write(Kind::Info, "KIV", {LogPart(parts)...}); }
  template <class... A> static void QZ(const A&... parts) { Write(Kind::Info, "QZ", {LogPart(parts)...}); }
  template <class... A> static void PLM(const A&... parts) { Write(Kind::Info, "PLM", {LogPart(parts)...}); }
  template <class... A> static void DTV(const A&... parts) { Write(Kind::Info, "DTV", {LogPart(parts)...}); }
  template <class... A> static void GKU(const A&... parts) { Write(Kind::Info, "GKU", {LogPart(parts)...}); }
  template <class... A> static void YV(const A&... parts) { Write(Kind::Info, "YV", {LogPart(parts)...}); }
  template <class... A> static void RUO(const A&... parts) { Write(Kind::Info, "RUO", {LogPart(parts)...}); }

  // Composite formats ("{0} cost {1}"). All three write an INFO entry, with the colon in
  // the file line: the error and warning forms are plain information by design.
  template <class... A> static void InfoFormat(std::string_view format, const A&... values) {
    WriteFormat(format, {LogPart(values)...});
  }
  template <class... A> static void ErrorFormat(std::string_view format, const A&... values) {
    WriteFormat(format, {LogPart(values)...});
  }
  template <class... A> static void WarnFormat(std::string_view format, const A&... values) {
    WriteFormat(format, {LogPart(values)...});
  }

  // The parts joined, to the console as an ordinary message: no header, not to the file.
  template <class... A> static void Print(const A&... parts) { PrintParts({LogPart(parts)...}); }

  // Opens the day's file for appending (a second start on the same day keeps the first
  // one's lines). The flags are stored only; no channel consults them.
  static void Init(bool openWarn, bool openError);
  static bool IsFileInUse(const std::string& fileName);

  // The steps of an entry, for callers that need the same forms.
  static std::string ConcatStrings(std::span<const LogPart> parts);
  static std::string ConcatStrings(std::initializer_list<LogPart> parts) {
    return ConcatStrings(std::span<const LogPart>(parts.begin(), parts.size()));
  }
  static std::string GetLogInfo(std::string_view logName);
  static Rgba ParseColorString(std::string_view raw);
  // The console colour of a tag, "RRGGBB"; empty for a tag without a colour.
  static std::string ColorHex(std::string_view tag);

  static bool openWarn();
  static bool openError();
  // The open file's path; empty before Init or when it could not be opened.
  static std::string filePath();

  static void SetClock(Clock clock);  // an empty clock restores local wall-clock time
  static LocalTime Now();
  // Closes the file and forgets the flags and the clock, as before the first use.
  static void ResetForTests();

  static void Write(Kind kind, std::string_view tag, std::initializer_list<LogPart> parts);
  static void Write(Kind kind, std::string_view tag, std::span<const LogPart> parts);

 private:
  static void WriteFormat(std::string_view format, std::initializer_list<LogPart> values);
  static void PrintParts(std::initializer_list<LogPart> parts);
};

}  // namespace Kel
