#pragma once

#include <cmath>
#include <cstdint>

namespace quandrel {

class Time {
 public:
  // The number of the running frame, from 1; between frames, of the last one.
  static int64_t Frame() { return _frame; }
  // Seconds that this frame covers.
  static float Delta() { return _unscaledDelta * _scale; }
  static float UnscaledDelta() { return _unscaledDelta; }
  // Seconds since the engine started.
  static double Now() { return _now; }
  static double UnscaledNow() { return _unscaledNow; }

  // Whether a motion that moves so many steps a second, and holds still between them, steps in
  // this frame. The steps are those of one clock, so that all that step at one rate, or at rates
  // that divide each other, step in the same frames and the screen is drawn once for them.
  static bool StepsAt(float perSecond) {
    return std::floor(_unscaledNow * perSecond) !=
           std::floor((_unscaledNow - _unscaledDelta) * perSecond);
  }

  static float Scale() { return _scale; }
  static void SetScale(float scale) { _scale = scale; }

 private:
  friend class Engine;
  friend class FrameFlag;

  static inline int64_t _frame = 0;
  static inline float _unscaledDelta = 0;
  static inline float _scale = 1;
  static inline double _now = 0;
  static inline double _unscaledNow = 0;
  static inline bool _readingInput = false;
};

// True for one whole frame, so that whoever polls it once a frame sees it exactly once: this frame
// when a pointer handler raises it, otherwise the next.
class FrameFlag {
 public:
  void Raise() { _frame = Time::Frame() + (Time::_readingInput ? 0 : 1); }
  void Clear() { _frame = -1; }
  bool IsRaised() const { return _frame == Time::Frame(); }

 private:
  int64_t _frame = -1;
};

}  // namespace quandrel
