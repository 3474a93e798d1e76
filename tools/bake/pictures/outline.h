#pragma once

#include <string>

#include "engine/base/xml.h"

namespace quandrel::bake {

// An outline is the drawing once more, underneath, all in ink and with every shape's stroke
// widened. This follows what that takes from an element down to its children.
class Pen {
 public:
  void Enter(const XmlElement& element);
  void Zoom(float factor) { _scale *= factor; }
  // Canvas units to one unit here.
  float Scale() const { return _scale; }

  // The attributes that paint a shape as its silhouette, `width` canvas units larger all round.
  std::string SilhouettePaint(float width) const;

 private:
  bool _fills = true;
  bool _strokes = false;
  float _strokeWidth = 1;
  float _scale = 1;
};

// The width that the element's `data-outline` asks for.
float OutlineWidthOf(const XmlElement& element, float otherwise);
// Shadows, glows and shading that is clipped to a shape get no outline.
bool IsLeftOutOfSilhouette(const XmlElement& element);

}  // namespace quandrel::bake
