/*
 * While active, hooks into the label's drawing to raise and turn each glyph along a curve.
 */
#include "components/warp_text_mesh.h"

namespace quandrel {

REGISTER_COMPONENT(WarpTextMesh);

void WarpTextMesh::OnActivate() {
  _textComponent->glyphHook = [this](GlyphQuad& glyph) { Warp(glyph); };
}

void WarpTextMesh::OnDeactivate() {
  // The hook captures `this`, so it must not stay on the label after this component is gone.
  if (_textComponent) _textComponent->glyphHook = nullptr;
}

void WarpTextMesh::Warp(GlyphQuad& glyph) const {
  constexpr float kStep = 1e-3f;
  const Rect& bounds = _textComponent->Layout().Bounds();
  const float t = InverseLerp(bounds.min.x, bounds.max.x, glyph.position.x);
  const float height = VertexCurve.Evaluate(t) * CurveScale;
  // A second sample a thousandth of the width further on gives the slope. On a text 200 wide that
  // is a run of 0.2, so a rise of 0.2 turns the glyph by 45 degrees.
  const float rise = VertexCurve.Evaluate(t + kStep) * CurveScale - height;
  glyph.position.y += height;
  glyph.rotation += Vec2{bounds.Width() * kStep, rise}.Angle();
}

}  // namespace quandrel
