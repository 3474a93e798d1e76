#pragma once

#include "components/match_three/tile.h"

namespace quandrel {

// A column from the left and a row from the bottom.
struct TileCell {
  int x = 0;
  int y = 0;

  bool operator==(const TileCell&) const = default;
};

// The board's tiles, row by row from the bottom. A cell outside the grid is a logged error.
class MatrixTile {
 public:
  TileCell size() const { return _size; }
  bool Contains(TileCell cell) const;

  Ref<Tile> Get(int x, int y) const;
  void Set(int x, int y, Ref<Tile> value);
  // Shifts the later cells along.
  void Insert(int x, int y, Ref<Tile> value);
  // (-1, -1) for a tile that is not in the grid.
  TileCell GetPosition(Ref<Tile> value) const;
  void FromList(TileCell matrixSize, Refs<Tile> list);
  void SwapElement(TileCell pos1, TileCell pos2);

  // Every tile in a line of three or more of one type, once: rows first, then columns.
  Refs<Tile> GetMatchTiles() const;

 private:
  std::optional<size_t> IndexOf(TileCell cell) const;

  TileCell _size;
  Refs<Tile> _data;
};

}  // namespace quandrel
