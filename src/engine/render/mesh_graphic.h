#pragma once

#include <memory>

#include "engine/render/graphic.h"
#include "engine/render/painter.h"

namespace quandrel {

// Triangles that code fills in, in the object's canvas units; later ones cover earlier ones.
class MeshGraphic : public Graphic {
 public:
  // Makes the mesh a flat sheet over the object's rectangle, ready to be bent: (columns + 1) x
  // (rows + 1) vertices, row by row from the bottom left. It is drawn from left to right.
  void MakeGrid(int columns, int rows);

  void Draw(Painter& painter) const override;

  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;
  OPTIONAL_FIELD(Sprite, art);
  std::shared_ptr<Texture> texture;  // shown in place of the picture while it is set
};

}  // namespace quandrel
