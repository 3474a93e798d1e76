#pragma once

#include "engine/base/math.h"

namespace quandrel {

// Content is laid out in canvas units on a stage of this size. World positions are in world
// units. Both have y up and their origin in the middle of the screen.
inline constexpr Vec2 kStageSize{1080, 1920};
inline constexpr float kCanvasUnitsPerWorldUnit = 192;
inline constexpr float kOrthographicSize = kStageSize.y / 2 / kCanvasUnitsPerWorldUnit;

constexpr Vec2 CanvasToWorld(Vec2 point) { return point / kCanvasUnitsPerWorldUnit; }
constexpr Vec2 WorldToCanvas(Vec2 point) { return point * kCanvasUnitsPerWorldUnit; }

// The screen shows the whole stage, as large as fits. The canvas is all that it shows: the stage,
// and more above and below it or at its sides. Screen points are pixels from the bottom left.
class Screen {
 public:
  static Vec2 Size() { return _size; }
  static void SetSize(Vec2 pixels);

  static float PixelsPerCanvasUnit() {
    return std::min(_size.x / kStageSize.x, _size.y / kStageSize.y);
  }
  static Vec2 CanvasSize() { return _size / PixelsPerCanvasUnit(); }
  static Vec2 ToWorld(Vec2 screenPoint) {
    return CanvasToWorld((screenPoint - _size / 2) / PixelsPerCanvasUnit());
  }
  static Vec2 FromWorld(Vec2 worldPoint) {
    return WorldToCanvas(worldPoint) * PixelsPerCanvasUnit() + _size / 2;
  }

 private:
  static inline Vec2 _size{540, 960};
};

}  // namespace quandrel
