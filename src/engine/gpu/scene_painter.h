#pragma once

#include "engine/gpu/batcher.h"
#include "engine/gpu/draw_order.h"

namespace quandrel {

class SkeletonGraphic;

// Paints graphics into a draw list: leaves out what cannot be seen, and loads the rest at the
// resolution that suits its size on the screen.
class ScenePainter final : public Painter {
 public:
  ScenePainter(TextureCache& textures, DrawList& list, Vec2 frameSize, const Affine& worldToPixels);

  void Paint(const DrawItem& item);

  void DrawSprite(const Surface& surface, const Rect& rect, const Affine& placement,
                  Color tint) override;
  void DrawPart(const Surface& surface, const Rect& rect, const Rect& uv, float zoom) override;
  void DrawMesh(const Surface& surface, std::span<const MeshVertex> vertices,
                std::span<const uint16_t> indices) override;
  void DrawGlyph(const GlyphQuad& glyph, float spread, Vec2 offset, Color color) override;
  void ClipTo(const Rect& rect) override;

 private:
  void PaintAsOne(const SkeletonGraphic& figure);
  bool IsVisible(const Affine& toPixels, const Rect& rect) const;
  // `pixelsPerUnit` is for a canvas unit of the picture.
  const Region& RegionOf(const Surface& surface, float pixelsPerUnit);
  Stencil StencilOf(const Mask& mask);
  Effects EffectsOf(const Graphic& graphic) const;

  TextureCache& _textures;
  Batcher _batcher;
  Rect _frame;
  Affine _worldToPixels;

  // Of the graphic being painted.
  Affine _toPixels;
  Rect _clip;
  Color _tint;
  const Mask* _mask = nullptr;
};

}  // namespace quandrel
