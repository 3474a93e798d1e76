#pragma once

#include "components/match_three/matrix_tile.h"
#include "engine/audio/sound.h"

namespace quandrel {

enum class BoardState { Idle, Swapping, Matching };

// Swap two neighbours to line up three of a kind: they burst, the rest fall and new tiles drop in,
// for as long as that makes lines. It has no score and no end. See workshop/match_three.xml.
class Board : public Component {
 public:
  // Only an idle board takes a swap.
  BoardState State() const { return _state; }
  const MatrixTile& Tiles() const { return _tiles; }

  void OnDragTile(Ref<Tile> originalTile, Direct direct);
  // Ends when the board has settled.
  Routine OnSwitchTiles(Ref<Tile> tile1, Ref<Tile> tile2);

  Vec2 GetAnchorPos(TileCell pos) const;
  TileCell GetPosition(Ref<Tile> tileRef) const { return _tiles.GetPosition(tileRef); }
  TileType GetTileType(TileCell pos) const { return _tiles.Get(pos.x, pos.y)->tileType(); }
  Ref<Tile> GetTileTemplate(TileType tileType) const;

 protected:
  void OnLoaded() override;
  void OnCreate() override;

 private:
  Routine Exchange(Ref<Tile> tile1, Ref<Tile> tile2);
  Routine CheckTileMatch();
  void CollapseAndRefill(int x);
  Ref<Tile> MakeTile(TileType type, TileCell cell);
  Tween Slide(Ref<Tile> tile, TileCell to, float seconds);
  float CellSize() const { return _tileContainer->Size().x / _tiles.size().x; }

  FIELD(Ref<Object>, _tileContainer);
  FIELD(Refs<Tile>, _tileTemplates);  // hidden; one of each type, from the first type on
  // From the top, a word a row and a letter a tile: the first of its type's name.
  FIELD(std::vector<std::string>, _startingRows);
  FIELD(Sound, _swapSound);
  FIELD(std::vector<Sound>, _matchSounds);  // for each step of a cascade; the last repeats
  FIELD(float, _fallDuration, 0.3f);
  FIELD(float, _swapDuration, 0.2f);

  MatrixTile _tiles;
  BoardState _state = BoardState::Idle;
};

}  // namespace quandrel
