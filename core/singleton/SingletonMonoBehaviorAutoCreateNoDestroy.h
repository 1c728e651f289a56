#pragma once
#include "core/singleton/SingletonAutoCreateBase.h"

namespace Kel {

// A scene component with one instance, made on demand on the root "SingletonObject",
// which then survives scene loads. A duplicate's object is moved to the persistent scene
// too, before its component removes itself. T needs a public parameterless constructor.
template <class T>
class SingletonMonoBehaviorAutoCreateNoDestroy : public SingletonAutoCreateBase<T, true> {};

}  // namespace Kel
