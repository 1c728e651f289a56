/*
 * Writes resource names to a file, one per line and each only once, while recording is on. The
 * switch and the list of texts already written are class-wide, so they apply to every path alike.
 */
#include "core/config/ResLoadRecorder.h"

#include <algorithm>
#include <fstream>

#include "core/log/Log.h"

namespace Kel {

bool ResLoadRecorder::s_recorde = false;
std::vector<std::string> ResLoadRecorder::s_curCtxs;

void ResLoadRecorder::SetRecordToggle(bool value) { s_recorde = value; }

bool ResLoadRecorder::recording() { return s_recorde; }

bool ResLoadRecorder::AppendLineToFile(const std::string& path, const std::string& ctx) {
  // Being switched off counts as success, so callers need no test of their own.
  if (!s_recorde) return true;
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!file) {
    Log::Error("ResLoadRecorder: cannot open " + path);
    return false;
  }
  // Checked after opening, so a repeated text still reports a path that cannot be opened.
  if (std::find(s_curCtxs.begin(), s_curCtxs.end(), ctx) != s_curCtxs.end()) return true;
  file << ctx << "\n";
  file.flush();
  if (!file) {
    Log::Error("ResLoadRecorder: cannot write " + path);
    return false;
  }
  // Remembered only once the flush has succeeded, so a failed line can be tried again.
  s_curCtxs.push_back(ctx);
  return true;
}

bool ResLoadRecorder::ClearFileCtx(const std::string& path) {
  if (!s_recorde) return true;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    Log::Error("ResLoadRecorder: cannot truncate " + path);
    return false;
  }
  return true;
}

void ResLoadRecorder::Reset() {
  s_recorde = false;
  s_curCtxs.clear();
}

}  // namespace Kel
