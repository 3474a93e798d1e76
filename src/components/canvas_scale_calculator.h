#pragma once

#include "engine/scene/singleton.h"
#include "engine/screen.h"

namespace quandrel {

// Measures the level's canvas, so that lengths given in canvas units keep to the artwork when the
// canvas is scaled. The shape of the screen alone never scales it.
class CanvasScaleCalculator : public Singleton<CanvasScaleCalculator> {
 public:
  static constexpr float standardScale = 1 / kCanvasUnitsPerWorldUnit;

  // World units to a canvas unit.
  float GetCanvasScale() const { return GetScaleFromStandard() * standardScale; }
  float GetScaleFromStandard() const { return canvasRT ? canvasRT->Scale().x : Scale().x; }

  // A length in canvas units as world units, with or without an instance.
  static float ToWorld(float length) {
    return length / kCanvasUnitsPerWorldUnit *
           (Instance() ? Instance()->GetScaleFromStandard() : 1);
  }

  OPTIONAL_FIELD(Ref<Object>, canvasRT);  // otherwise this object
};

}  // namespace quandrel
