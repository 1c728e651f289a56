#pragma once
#include <functional>

#include "core/singleton/SingletonMonoBehaviorAutoCreateNoDestroy.h"
#include "engine/platform/Platform.h"

namespace Kel {

// Polls the platform's network reachability every m_timeGap seconds and reports changes to
// the log and to an optional listener.
class Reachability : public SingletonMonoBehaviorAutoCreateNoDestroy<Reachability> {
  ENG_TYPE(Reachability, eng::Behaviour)

 public:
  using NetworkStatus = eng::NetworkReachability;
  enum class ReconnectStep { kWaiting = 0, kReconnecting = 1, kConnected = 2 };

  static inline ReconnectStep reconnectStep = ReconnectStep::kConnected;

  // (old status, new status) as integers.
  std::function<void(int, int)> networkChangeCallback;

  void Init(float gap);
  // The platform's status now, not the stored one.
  NetworkStatus CurNetStatus() const;
  NetworkStatus LastNetStatus() const { return m_curNetStatus; }
  float TimeGap() const { return m_timeGap; }

  static const char* StatusName(NetworkStatus status);

  void Update() override;
  void OnApplicationPause(bool paused) override;

 protected:
  using SingletonMonoBehaviorAutoCreateNoDestroy<Reachability>::Init;

 private:
  float m_timeGap = 2;
  float m_curTime = 0;
  NetworkStatus m_curNetStatus = NetworkStatus::NotReachable;
};

}  // namespace Kel
