/*
 * Turns a drag on a tile into one of four directions for the board, then shuts off the tile's
 * input for a moment. A match ends the tile through a routine of its own.
 */
#include "components/match_three/tile.h"

#include "components/match_three/board.h"

namespace quandrel {
namespace {

Direct DirectionOf(Vec2 drag) {
  // A drag of (-5, 2) is Left; a tie such as (3, 3) counts as vertical, so Up.
  if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? Direct::Right : Direct::Left;
  return drag.y > 0 ? Direct::Up : Direct::Down;
}

}  // namespace

REGISTER_COMPONENT(TileTouchable);
REGISTER_COMPONENT(Tile);

void TileTouchable::OnBeginDrag(const PointerEvent& event) {
  _dragCancelled = false;
  TouchableObject::OnBeginDrag(event);
}

void TileTouchable::OnDrag(const PointerEvent& event) {
  // The cancel lasts until the next OnBeginDrag, even if the tile becomes interactable again
  // meanwhile.
  if (!interactable) CancelDrag();
  if (!_dragCancelled) TouchableObject::OnDrag(event);
}

void Tile::OnStart() {
  _touchable->onDrag = [this] { OnDragged(); };
}

void Tile::OnDragged() {
  const Vec2 drag = _touchable->lastDragVector;
  LogDebug("Dragging {} tile at position: ({}, {})", NameOf(_type), drag.x, drag.y);
  board->OnDragTile(this, DirectionOf(drag));
  SetInactive(0.2f);
}

void Tile::SetInactive(float duration) {
  _touchable->dragging = _touchable->draggingReachThreshold = _touchable->interactable = false;
  _touchable->CancelDrag();
  // An earlier wait still running would give input back before the new duration is over.
  _waitForSetActiveRoutine.Stop();
  _waitForSetActiveRoutine = StartTask(WaitForSetActive(duration));
}

Routine Tile::WaitForSetActive(float duration) {
  co_await Seconds(duration);
  _touchable->interactable = true;
}

void Tile::OnMatched() {
  if (!std::exchange(_matched, true)) StartTask(Burst());
}

Routine Tile::Burst() {
  // The object has to outlive its effect, so it stops taking hits and hides first.
  SetBlocksHits(false);
  _image->Hide();
  _explosionEffect->Play();
  co_await Until([this] { return !_explosionEffect->IsPlaying(); });
  DestroyObject();
}

}  // namespace quandrel
