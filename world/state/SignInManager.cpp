/*
 * Keeps the calendar in two forms: the joined text that is stored and the list of days that the
 * queries read. InitSignInData fills both, and DoSignIn changes the list and then stores it as
 * text. Days are signed in order of the entries, whatever dates lie between them.
 */
#include "world/state/SignInManager.h"

#include <ctime>

#include "engine/prefs/Prefs.h"
#include "engine/time/Engine.h"
#include "engine/time/Time.h"

namespace Kel {

namespace {

constexpr const char* kKey = "SignIn";

// Keeps empty pieces, so the number of parts is the number of bars plus one; Join reverses it.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t bar = text.find('|', start);
    parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return parts;
    start = bar + 1;
  }
}

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "|" : "") + parts[i];
  return text;
}

}  // namespace

// Leaves m_days as it is; InitSignInData parses the stored text again.
void SignInManager::SetSignIns(const std::string& text) {
  m_signIns = text;
  eng::Engine::Current().prefs().SetString(kKey, text);
}

void SignInManager::InitSignInData() {
  m_signIns = eng::Engine::Current().prefs().GetString(kKey, "");
  // With nothing stored yet, a calendar of 30 "0" entries is written first, so Split yields 30
  // days.
  if (m_signIns.empty()) SetSignIns(Join(std::vector<std::string>(kDays, "0")));
  m_days = Split(m_signIns);
}

std::string SignInManager::Today() {
  const std::time_t now = std::chrono::system_clock::to_time_t(eng::Time::UtcNow());
  std::tm local{};
  localtime_r(&now, &local);
  return std::to_string(local.tm_year + 1900) + "/" + std::to_string(local.tm_mon + 1) + "/" +
         std::to_string(local.tm_mday);
}

bool SignInManager::CheckDay(const std::string& data) const { return data.find(Today()) != std::string::npos; }

bool SignInManager::IsSignIn() const {
  const std::string today = Today();
  for (const auto& day : m_days)
    if (day == today) return true;
  return false;
}

int SignInManager::IsSignIn(int index) const {
  if (index < 0 || index >= static_cast<int>(m_days.size())) return 0;
  const std::string& day = m_days[index];
  if (day == "0") return 0;
  return day == Today() ? 1 : 2;
}

bool SignInManager::IsSignInAll() const {
  for (const auto& day : m_days)
    if (day == "0") return false;
  return true;
}

// Signs the first open entry without asking whether today is already signed, so callers check
// IsSignIn() first; a second call on the same day would fill the next entry. With no open entry
// the text is stored unchanged.
void SignInManager::DoSignIn() {
  for (auto& day : m_days)
    if (day == "0") {
      day = Today();
      break;
    }
  SetSignIns(Join(m_days));
}

// A result of 0 can mean the first day or a full calendar; IsSignInAll tells them apart.
int SignInManager::GetLastID() const {
  for (size_t i = 0; i < m_days.size(); ++i)
    if (m_days[i] == "0") return static_cast<int>(i);
  return 0;
}

}  // namespace Kel
