/*
 * Declares the calls that start a tween on a transform's position, rotation, scale or path. Each
 * returns the shared tween, so ease, loops, delay and callbacks can be set on it afterwards. The
 * end values are fixed by the call, while the start is read from the transform when the tween
 * begins, so tweens chained in a Sequence each go on from where the last one left off.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "pkg/tween/PathTweener.h"
#include "pkg/tween/RotationTweener.h"
#include "pkg/tween/Tweener.h"

namespace eng {
// A forward declaration is enough, as only pointers to it are used here.
class Transform;
}

namespace pkg::tween {

using Vector3Tweener = Tweener<eng::Vector3>;
using FloatTweener = Tweener<float>;

// Tweens of a transform. Each targets the transform (for Tweens::Kill) and dies with it.
std::shared_ptr<Vector3Tweener> DOMove(eng::Transform* t, const eng::Vector3& end, float duration, bool snapping = false);
// The single-axis forms leave the other two components as they find them at each write, so they
// can be combined.
std::shared_ptr<FloatTweener> DOMoveX(eng::Transform* t, float end, float duration, bool snapping = false);
std::shared_ptr<FloatTweener> DOMoveY(eng::Transform* t, float end, float duration, bool snapping = false);
std::shared_ptr<FloatTweener> DOMoveZ(eng::Transform* t, float end, float duration, bool snapping = false);
// The local forms work in the parent's space, the plain ones in world space.
std::shared_ptr<Vector3Tweener> DOLocalMove(eng::Transform* t, const eng::Vector3& end, float duration,
                                            bool snapping = false);
std::shared_ptr<FloatTweener> DOLocalMoveX(eng::Transform* t, float end, float duration, bool snapping = false);
std::shared_ptr<FloatTweener> DOLocalMoveY(eng::Transform* t, float end, float duration, bool snapping = false);
std::shared_ptr<FloatTweener> DOLocalMoveZ(eng::Transform* t, float end, float duration, bool snapping = false);

// Under Fast, an end of 360 is the same rotation as 0, so starting from 0 nothing turns;
// FastBeyond360 goes all the way round.
std::shared_ptr<RotationTweener> DORotate(eng::Transform* t, const eng::Vector3& endEuler, float duration,
                                          RotateMode mode = RotateMode::Fast);
std::shared_ptr<RotationTweener> DOLocalRotate(eng::Transform* t, const eng::Vector3& endEuler, float duration,
                                               RotateMode mode = RotateMode::Fast);
std::shared_ptr<RotationTweener> DORotateQuaternion(eng::Transform* t, const eng::Quaternion& end, float duration);
std::shared_ptr<RotationTweener> DOLocalRotateQuaternion(eng::Transform* t, const eng::Quaternion& end,
                                                         float duration);

std::shared_ptr<Vector3Tweener> DOScale(eng::Transform* t, const eng::Vector3& end, float duration);
// Sets all three components to the same end.
std::shared_ptr<Vector3Tweener> DOScale(eng::Transform* t, float end, float duration);
std::shared_ptr<FloatTweener> DOScaleX(eng::Transform* t, float end, float duration);
std::shared_ptr<FloatTweener> DOScaleY(eng::Transform* t, float end, float duration);
std::shared_ptr<FloatTweener> DOScaleZ(eng::Transform* t, float end, float duration);

// Along waypoints in world (DOPath) or parent space (DOLocalPath), from where it stands.
std::shared_ptr<PathTweener> DOPath(eng::Transform* t, std::vector<eng::Vector3> waypoints, float duration,
                                    PathType type = PathType::Linear, bool closed = false);
// The waypoints are taken by value, so a caller done with its vector can move it in.
std::shared_ptr<PathTweener> DOLocalPath(eng::Transform* t, std::vector<eng::Vector3> waypoints, float duration,
                                         PathType type = PathType::Linear, bool closed = false);

// Kills (or completes and kills) the transform's tweens; answers how many.
int DOKill(eng::Transform* t, bool complete = false);

}  // namespace pkg::tween
