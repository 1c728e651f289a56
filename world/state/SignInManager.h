#pragma once
#include <string>
#include <vector>

#include "core/singleton/Singleton.h"

namespace Kel {

// A 30-day sign-in calendar in the local preference "SignIn": 30 entries joined by "|",
// each "0" (not signed) or the short date of the day it was signed. Dates are local days of
// the engine's clock.
class SignInManager : public Singleton<SignInManager> {
 public:
  static constexpr int kDays = 30;

  const std::string& SignIns() const { return m_signIns; }
  // Stores the text under "SignIn".
  void SetSignIns(const std::string& text);
  void InitSignInData();

  // Today's short date text ("2026/1/31").
  static std::string Today();
  bool CheckDay(const std::string& data) const;
  bool IsSignIn() const;
  // 0 not signed, 1 signed today, 2 signed on an earlier day.
  int IsSignIn(int index) const;
  bool IsSignInAll() const;
  void DoSignIn();
  // The first day not signed, 0 when all are.
  int GetLastID() const;
  // The week row (six days a row) of that day.
  int GetBeginID() const { return GetLastID() / 6; }
  const std::vector<std::string>& days() const { return m_days; }

 protected:
  void Init() override { InitSignInData(); }

 private:
  friend class Singleton<SignInManager>;
  SignInManager() = default;

  std::string m_signIns;
  std::vector<std::string> m_days;
};

}  // namespace Kel
