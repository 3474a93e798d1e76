/*
 * Runs a grid of tiles in which a swap must make a match or is undone. OnLoaded checks the
 * templates and rows that OnCreate then relies on to fill the grid. A drag starts OnSwitchTiles,
 * which holds _state away from Idle until the board has settled, so a second move in the meantime
 * is dropped. CheckTileMatch repeats matching, collapsing and refilling until nothing matches. The
 * grid holds the logical cells, while slides only move the pictures toward them.
 */
#include "components/match_three/board.h"

#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/content/template.h"

namespace quandrel {
namespace {

// A letter that stands for no type gives one for which there is no template.
TileType TypeOfLetter(char letter) {
  constexpr std::string_view kLetters = "RGBYOP";
  // A letter that isn't found gives npos, which is cut to 6, one past the last type. 'B' gives 2.
  return static_cast<TileType>(std::min(kLetters.find(letter), kLetters.size()));
}

TileCell Neighbour(TileCell cell, Direct direct) {
  return {cell.x + (direct == Direct::Right) - (direct == Direct::Left),
          cell.y + (direct == Direct::Up) - (direct == Direct::Down)};
}

}  // namespace

REGISTER_COMPONENT(Board);

void Board::OnLoaded() {
  for (size_t type = 0; type < _tileTemplates.size(); ++type) {
    // As many types as templates are looked up, so a duplicate leaves some type without one and
    // fails here. CollapseAndRefill picks new types by number and needs them without gaps.
    if (!GetTileTemplate(static_cast<TileType>(type)))
      throw FieldError("the tile templates must be one of each type, from the first type on");
  }
  if (_matchSounds.empty()) throw FieldError("a board needs at least one of matchSounds");
  if (_startingRows.empty()) throw FieldError("a board needs its startingRows");
  for (const std::string& row : _startingRows) {
    if (row.size() != _startingRows.front().size())
      throw FieldError(fmt::format("the row '{}' is not as long as the first", row));
    for (const char letter : row) {
      if (!GetTileTemplate(TypeOfLetter(letter)))
        throw FieldError(fmt::format("there is no tile template for '{}'", letter));
    }
  }
}

void Board::OnCreate() {
  const TileCell size{static_cast<int>(_startingRows.front().size()),
                      static_cast<int>(_startingRows.size())};
  _tiles.FromList(size, Refs<Tile>(static_cast<size_t>(size.x) * size.y));
  for (int y = 0; y < size.y; ++y) {
    // The rows are written from the top down, but y counts from the bottom: with 8 rows, y 0 reads
    // row 7.
    for (int x = 0; x < size.x; ++x)
      _tiles.Set(x, y, MakeTile(TypeOfLetter(_startingRows[size.y - 1 - y][x]), {x, y}));
  }
}

Ref<Tile> Board::GetTileTemplate(TileType tileType) const {
  for (const Ref<Tile>& pattern : _tileTemplates) {
    if (pattern->tileType() == tileType) return pattern;
  }
  return nullptr;
}

Ref<Tile> Board::MakeTile(TileType type, TileCell cell) {
  const Ref<Tile> tile = Clone(GetTileTemplate(type), _tileContainer);
  tile->board = this;
  // The first template's width sets the scale for every tile, so the templates should share one
  // size.
  tile->SetScale(CellSize() / _tileTemplates.front()->Size().x);
  tile->SetAnchoredPosition(GetAnchorPos(cell));
  return tile;
}

Vec2 Board::GetAnchorPos(TileCell pos) const {
  // Positions are measured from the container's middle. With cells of 100 in a container 400 wide,
  // column 0 is centered at 50 - 200 = -150.
  return Vec2{pos.x + 0.5f, pos.y + 0.5f} * CellSize() - _tileContainer->Size() / 2;
}

Tween Board::Slide(Ref<Tile> tile, TileCell to, float seconds) {
  return MoveAnchored(tile, GetAnchorPos(to), seconds).SetEase(Ease::InOutSine);
}

void Board::OnDragTile(Ref<Tile> originalTile, Direct direct) {
  if (!originalTile) return;
  const TileCell target = Neighbour(GetPosition(originalTile), direct);
  // A task, so that a board that is hidden in mid-move still settles.
  if (_tiles.Contains(target))
    StartTask(OnSwitchTiles(originalTile, _tiles.Get(target.x, target.y)));
}

Routine Board::OnSwitchTiles(Ref<Tile> tile1, Ref<Tile> tile2) {
  const auto isInGrid = [this](Ref<Tile> tile) { return _tiles.Contains(GetPosition(tile)); };
  if (_state != BoardState::Idle || tile1 == tile2 || !isInGrid(tile1) || !isInGrid(tile2))
    co_return;

  _state = BoardState::Swapping;
  _tileContainer->SetBlocksHits(false);
  SoundManager::PlaySfx(_swapSound);
  co_await Exchange(tile1, tile2);
  if (_tiles.GetMatchTiles().empty()) {
    // Exchange looks the cells up afresh, so the same call a second time undoes the first.
    co_await Exchange(tile1, tile2);
  } else {
    _state = BoardState::Matching;
    co_await CheckTileMatch();
  }
  _state = BoardState::Idle;
  _tileContainer->SetBlocksHits(true);
}

Routine Board::Exchange(Ref<Tile> tile1, Ref<Tile> tile2) {
  const TileCell first = GetPosition(tile1), second = GetPosition(tile2);
  Slide(tile1, second, _swapDuration);
  // Both slides last equally long, so waiting for one is enough. The grid is swapped only
  // afterwards.
  co_await Slide(tile2, first, _swapDuration);
  _tiles.SwapElement(first, second);
}

Routine Board::CheckTileMatch() {
  for (size_t chain = 0;; ++chain) {
    const Refs<Tile> found = _tiles.GetMatchTiles();
    LogDebug("Matched tiles: {0}", found.size());
    if (found.empty()) co_return;
    // Each round of a chain plays the next sound, and the last one repeats: with 3 sounds, the
    // fifth round plays the third.
    SoundManager::PlaySfx(_matchSounds.at(std::min(chain, _matchSounds.size() - 1)));
    // This has to come before the collapse, which finds its gaps by matched().
    for (const Ref<Tile>& tile : found) tile->OnMatched();
    for (int x = 0; x < _tiles.size().x; ++x) CollapseAndRefill(x);
    // The extra tenth of a second lets the falls finish before the next search.
    co_await Seconds(_fallDuration + 0.1f);
  }
}

// Walks up the column and lowers each remaining tile by the gaps found beneath it. In a column of
// 5 with rows 1 and 2 matched, row 3 drops to 1 and row 4 to 2, and new tiles from rows 5 and 6
// land in 3 and 4. Going upward, it overwrites only cells that it has already read.
void Board::CollapseAndRefill(int x) {
  const int rows = _tiles.size().y;
  int gaps = 0;
  const auto drop = [&](Ref<Tile> tile, int fromRow) {
    _tiles.Set(x, fromRow - gaps, tile);
    Slide(tile, {x, fromRow - gaps}, _fallDuration);
  };
  for (int y = 0; y < rows; ++y) {
    const Ref<Tile> tile = _tiles.Get(x, y);
    if (tile->matched()) {
      ++gaps;
    } else if (gaps > 0) {
      drop(tile, y);
    }
  }
  for (int y = rows; y < rows + gaps; ++y) {
    const int type = Random::Int(0, static_cast<int>(_tileTemplates.size()));
    // New tiles are placed above the top row, so that they fall in with the rest.
    drop(MakeTile(static_cast<TileType>(type), {x, y}), y);
  }
}

}  // namespace quandrel
