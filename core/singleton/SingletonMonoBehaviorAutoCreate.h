#pragma once
#include "core/singleton/SingletonAutoCreateBase.h"

namespace Kel {

// A scene component with one instance, made on demand on the root "SingletonObject"; it
// does not survive scene loads. T needs a public parameterless constructor.
template <class T>
class SingletonMonoBehaviorAutoCreate : public SingletonAutoCreateBase<T, false> {};

}  // namespace Kel
