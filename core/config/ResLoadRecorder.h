#pragma once
#include <string>
#include <vector>

namespace Kel {

// Appends each distinct resource name to a text file while recording is on.
class ResLoadRecorder {
 public:
  static void SetRecordToggle(bool value);
  static bool recording();
  // Creates the file when missing; appends ctx and "\n" unless ctx was appended before in
  // this run. False (logged) when the file cannot be written.
  static bool AppendLineToFile(const std::string& path, const std::string& ctx);
  // Truncates the file while recording; the names seen stay seen.
  static bool ClearFileCtx(const std::string& path);
  // Off, and no names seen.
  static void Reset();

 private:
  static bool s_recorde;
  static std::vector<std::string> s_curCtxs;
};

}  // namespace Kel
