/*
 * Keeps the grid as one flat list and sends cell access by coordinates through a single range
 * check, so a bad cell reads as null and writes nothing. FromList sets size and list together,
 * while Insert lengthens the list alone. Matches are found by reading the cells, and nothing is
 * removed here.
 */
#include "components/match_three/matrix_tile.h"

#include <array>

namespace quandrel {

bool MatrixTile::Contains(TileCell cell) const {
  return cell.x >= 0 && cell.x < _size.x && cell.y >= 0 && cell.y < _size.y;
}

std::optional<size_t> MatrixTile::IndexOf(TileCell cell) const {
  // On a grid 5 wide, cell (2, 1) is index 7. The list's length is tested too, because FromList
  // takes a list of whatever length.
  if (Contains(cell) && cell.x + cell.y * _size.x < std::ssize(_data))
    return cell.x + cell.y * _size.x;
  LogError("Index out of range: {0}, {1}", cell.x, cell.y);
  return std::nullopt;
}

Ref<Tile> MatrixTile::Get(int x, int y) const {
  const auto index = IndexOf({x, y});
  return index ? _data[*index] : nullptr;
}

void MatrixTile::Set(int x, int y, Ref<Tile> value) {
  if (const auto index = IndexOf({x, y})) _data[*index] = value;
}

void MatrixTile::Insert(int x, int y, Ref<Tile> value) {
  if (const auto index = IndexOf({x, y})) _data.insert(_data.begin() + *index, value);
}

TileCell MatrixTile::GetPosition(Ref<Tile> value) const {
  const auto found = std::ranges::find(_data, value);
  // The width divides the index below, so an empty grid must leave here.
  if (found == _data.end() || _size.x <= 0) return {-1, -1};
  const int index = static_cast<int>(found - _data.begin());
  return {index % _size.x, index / _size.x};
}

void MatrixTile::FromList(TileCell matrixSize, Refs<Tile> list) {
  _size = matrixSize;
  _data = std::move(list);
}

void MatrixTile::SwapElement(TileCell pos1, TileCell pos2) {
  const auto first = IndexOf(pos1), second = IndexOf(pos2);
  if (first && second) std::swap(_data[*first], _data[*second]);
}

Refs<Tile> MatrixTile::GetMatchTiles() const {
  Refs<Tile> found;
  const auto addIfAlike = [&found](const std::array<Ref<Tile>, 3>& line) {
    for (const Ref<Tile>& tile : line) {
      // The loop starts at line[0], so a null there returns before its type is read.
      if (!tile || tile->tileType() != line[0]->tileType()) return;
    }
    for (const Ref<Tile>& tile : line) {
      // A run of four gives two overlapping threes, and a row may cross a column.
      if (std::ranges::count(found, tile) == 0) found.push_back(tile);
    }
  };
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x + 2 < _size.x; ++x) addIfAlike({Get(x, y), Get(x + 1, y), Get(x + 2, y)});
  }
  for (int x = 0; x < _size.x; ++x) {
    for (int y = 0; y + 2 < _size.y; ++y) addIfAlike({Get(x, y), Get(x, y + 1), Get(x, y + 2)});
  }
  return found;
}

}  // namespace quandrel
