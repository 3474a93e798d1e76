#pragma once

#include "engine/render/label.h"

namespace quandrel {

// Bends a label along a curve, letter by letter, as it is drawn.
class WarpTextMesh : public Component {
 public:
  // Height, in canvas units, over the text's width from 0 to 1.
  OPTIONAL_FIELD(Curve, VertexCurve,
                 std::vector<Vec2>{{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}});
  FIELD(float, CurveScale, 1);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Warp(GlyphQuad& glyph) const;

  FIELD(Ref<Label>, _textComponent);
};

}  // namespace quandrel
