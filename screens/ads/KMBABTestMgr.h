#pragma once
#include "core/singleton/SingletonMonoBehavior.h"

namespace Kel {

// The base of a publisher's A/B test managers; none exists in this game.
template <class T>
class KMBABTestMgr : public SingletonMonoBehavior<T> {};

}  // namespace Kel
