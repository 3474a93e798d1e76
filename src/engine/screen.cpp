/*
 * Keeps the screen at least one pixel each way, so that PixelsPerCanvasUnit is never zero, and
 * fits the canvas to it.
 */
#include "engine/screen.h"

#include "engine/scene/world.h"

namespace quandrel {

void Screen::SetSize(Vec2 pixels) {
  if (World::Exists()) World::Current().NoteChange();
  _size = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)};
  if (World::Exists()) World::Current().Canvas().SetSize(CanvasSize());
}

}  // namespace quandrel
