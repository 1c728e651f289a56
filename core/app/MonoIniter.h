#pragma once
#include <string>

#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "engine/platform/Screen.h"

#ifndef KEL_GAMEKEY
#define KEL_GAMEKEY "100_1_1"  // a build setting: three digits, "_", a digit, "_", a digit
#endif

namespace Kel {

// The persistent start-up component and the application's identity texts. The start-up
// sequence itself (StartGame and the application events) belongs with the start-up code.
class MonoIniter : public SingletonMonoBehaviorAutoCreateNoDestroy<MonoIniter> {
  ENG_TYPE(MonoIniter, eng::Behaviour)

 public:
  // Identifies this game to the maker's server (the request identity, ad settings).
  static inline std::string GAMEKEY = KEL_GAMEKEY;
  // The installed package's version; set by the start-up sequence.
  static inline std::string VERSION;

  eng::ScreenOrientation currOrientation = eng::ScreenOrientation::Portrait;
};

}  // namespace Kel
