#pragma once

#include <cstdint>
#include <span>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace quandrel {

class Sprite;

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
  virtual void DrawSprite(const Sprite& sprite, const Rect& rect, const Affine& placement = {},
                          Color tint = kWhite) = 0;
  // Triangles. An empty sprite gives plain colour.
  virtual void DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices,
                        std::span<const uint16_t> indices) = 0;
};

}  // namespace quandrel
