#pragma once
#include "engine/object/EnumValues.h"

namespace pkg::tween {

// How a looping tween starts its next loop: from the start again, back the way it came, or
// onward from where the last loop ended.
enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

// How a rotation tween turns: the shortest way to the end angles; through every degree of
// the difference in angles (beyond 360); or by the angles as an amount added about the world
// or the object's own axes.
enum class RotateMode { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

// Where in the frame a tween advances: after the behaviours' updates, after their late
// updates, in every physics step, or only when Tweens::ManualUpdate is called.
enum class UpdateType { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };

// What the package writes to the console.
enum class LogBehaviour { Default = 0, Verbose = 1, ErrorsOnly = 2 };

// How a path joins its waypoints.
enum class PathType { Linear = 0, CatmullRom = 1 };

}  // namespace pkg::tween

ENG_ENUM_VALUES(pkg::tween::LoopType, pkg::tween::LoopType::Restart, pkg::tween::LoopType::Incremental)
ENG_ENUM_VALUES(pkg::tween::RotateMode, pkg::tween::RotateMode::Fast, pkg::tween::RotateMode::LocalAxisAdd)
ENG_ENUM_VALUES(pkg::tween::UpdateType, pkg::tween::UpdateType::Normal, pkg::tween::UpdateType::Manual)
ENG_ENUM_VALUES(pkg::tween::LogBehaviour, pkg::tween::LogBehaviour::Default, pkg::tween::LogBehaviour::ErrorsOnly)
ENG_ENUM_VALUES(pkg::tween::PathType, pkg::tween::PathType::Linear, pkg::tween::PathType::CatmullRom)
