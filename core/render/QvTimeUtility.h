#pragma once

namespace Kel {

// Time-scale settings. InitialFixedTimeStep is the engine's fixed step when the values
// are first read (0.02 without an engine).
class QvTimeUtility {
 public:
  static inline bool ignoreTimeScale = false;
  static inline float m_MinTimeScale = 0.1f;
  static inline float m_MaxTimeScale = 1.0f;
  static inline bool m_Paused = false;
  static inline float m_TimeScaleOnPause = 1.0f;
  static float InitialFixedTimeStep();
  // Back to the values of class initialisation.
  static void ResetForTests();
};

}  // namespace Kel
