#pragma once

namespace pkg::haptics {

// The patterns the haptics service knows, by the feeling they stand for.
enum class HapticPreset { Success, Failure, Selection, Warning, LightImpact, MediumImpact, HeavyImpact };

}  // namespace pkg::haptics
