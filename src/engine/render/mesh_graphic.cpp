/*
 * Builds a grid of triangles over the object's rectangle and draws whatever vertices and indices
 * it holds, with the texture in place of the picture if one is set.
 */
#include "engine/render/mesh_graphic.h"

namespace quandrel {

REGISTER_COMPONENT(MeshGraphic);

void MeshGraphic::MakeGrid(int columns, int rows) {
  // Indices are 16 bits wide, so 255 by 255 cells, with 65536 vertices, are refused. The long long
  // sums keep the product from overflowing first.
  if (columns < 1 || rows < 1 || (columns + 1LL) * (rows + 1LL) > UINT16_MAX)
    throw std::invalid_argument(fmt::format("a mesh cannot be {} by {} cells", columns, rows));
  const Rect rect = LocalRect();
  vertices.clear();
  indices.clear();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 uv{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
      vertices.push_back({rect.At(uv), uv});
    }
  }
  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      // Vertices lie row by row, columns + 1 to a row. With 2 columns, the second cell of row 0
      // has below 1 and above 4, giving triangles 1, 2, 5 and 1, 5, 4.
      const int below = row * (columns + 1) + column, above = below + columns + 1;
      for (const int index : {below, below + 1, above + 1, below, above + 1, above})
        indices.push_back(static_cast<uint16_t>(index));
    }
  }
}

void MeshGraphic::Draw(Painter& painter) const {
  painter.DrawMesh(texture ? Surface(*texture) : Surface(art), vertices, indices);
}

}  // namespace quandrel
