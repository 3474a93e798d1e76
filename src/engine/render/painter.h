#pragma once

#include <cstdint>
#include <span>

#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace quandrel {

class Texture;
struct GlyphQuad;

// What a shape is filled with: a baked picture, a texture or, with neither, plain colour.
struct Surface {
  Surface() = default;
  Surface(const Sprite& sprite) : sprite(sprite) {}
  Surface(const Texture& texture) : texture(&texture) {}

  Sprite sprite;
  const Texture* texture = nullptr;
};

struct MeshVertex {
  Vec2 position;
  Vec2 uv;  // from the picture's bottom left (0, 0) to its top right (1, 1)
  Color color;
};

// What a Graphic draws with, in the canvas units of its own object. The object's transform, its
// groups' opacity, its masks and the graphic's colour are already applied.
class Painter {
 public:
  virtual ~Painter() = default;

  // The picture, stretched over `rect`, which `placement` then moves.
  virtual void DrawSprite(const Surface& surface, const Rect& rect, const Affine& placement = {},
                          Color tint = kWhite) = 0;
  // The part `uv` of a picture, as one of several that meet without a seam. `zoom` is how much
  // larger than life the picture as a whole is shown.
  virtual void DrawPart(const Surface& surface, const Rect& rect, const Rect& uv, float zoom) = 0;
  // Triangles.
  virtual void DrawMesh(const Surface& surface, std::span<const MeshVertex> vertices,
                        std::span<const uint16_t> indices) = 0;
  // A letter, thickened all round by `spread`.
  virtual void DrawGlyph(const GlyphQuad& glyph, float spread, Vec2 offset, Color color) = 0;
  // Keeps the rest of what this graphic paints inside the box round `rect`, until the next call.
  virtual void ClipTo(const Rect& rect) = 0;
};

}  // namespace quandrel
