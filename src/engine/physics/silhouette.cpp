/*
 * Finds the leftmost and rightmost solid pixels of a picture's rows and joins thirteen of those
 * rows into an outline of 26 points, in the units of the given rectangle.
 */
#include "engine/physics/silhouette.h"

namespace quandrel {
namespace {

constexpr int kBands = 12;
constexpr uint8_t kSolid = 128;

struct Row {
  int y;
  int left;
  int right;  // past the last solid pixel
};

std::vector<Row> SolidRows(const Bitmap& bitmap) {
  std::vector<Row> rows;
  for (int y = 0; y < bitmap.height; ++y) {
    // A hole inside a row is ignored, since only its outer ends are sought. A clear row narrows to
    // nothing and is left out.
    Row row{y, 0, bitmap.width};
    while (row.left < row.right && bitmap.At(row.left, y).a < kSolid) ++row.left;
    while (row.left < row.right && bitmap.At(row.right - 1, y).a < kSolid) --row.right;
    if (row.left < row.right) rows.push_back(row);
  }
  return rows;
}

}  // namespace

Polygon Silhouette(const Sprite& sprite, const Rect& rect) {
  const Bitmap bitmap = sprite.Pixels(Resolution::Half);
  const std::vector<Row> rows = SolidRows(bitmap);
  if (rows.empty()) return {};
  // Bitmap rows count downwards while the rectangle's y grows upwards, hence the flip. The half
  // puts a point at the middle of its row.
  const auto point = [&](float x, float y) {
    return rect.At({x / bitmap.width, 1 - (y + 0.5f) / bitmap.height});
  };
  Polygon path(2 * (kBands + 1));
  for (size_t band = 0; band <= kBands; ++band) {
    // Spreads the picks from the first solid row to the last: of 25 rows, band 1 takes row 2 and
    // band 12 row 24. With fewer than 13 rows some are picked twice, which gives points that
    // coincide.
    const Row& row = rows[band * (rows.size() - 1) / kBands];
    path[band] = point(row.left, row.y);
    path[path.size() - 1 - band] = point(row.right, row.y);
  }
  return path;
}

}  // namespace quandrel
