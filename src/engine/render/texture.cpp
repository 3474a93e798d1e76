/*
 * Counts changes to a bitmap in versions, so that the holder of a copy can ask which rows are
 * newer than what it last took. A whole edit outdates all older copies, while a row edit stamps
 * only its own rows. The version moves before the caller writes, so each later change needs a new
 * call.
 */
#include "engine/render/texture.h"

#include "engine/gpu/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/screen.h"

namespace quandrel {

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)) {
  static uint32_t lastId = 0;
  _id = ++lastId;
}

Bitmap& Texture::Edit() {
  _wholeVersion = ++_version;
  if (World::Exists()) World::Current().NoteChange();
  return _pixels;
}

Bitmap& Texture::EditRows(int first, int end) {
  ++_version;
  if (World::Exists()) World::Current().NoteChange();
  _rowVersions.resize(Height());
  for (int row = std::max(first, 0); row < std::min(end, Height()); ++row)
    _rowVersions[row] = _version;
  return _pixels;
}

// With row 2 stamped 5 and row 10 stamped 7, since 4 gives {2, 11}, untouched rows between
// included, and since 7 an empty range.
std::pair<int, int> Texture::ChangedRows(uint32_t since) const {
  if (since < _wholeVersion) return {0, Height()};
  int first = 0, end = static_cast<int>(_rowVersions.size());
  while (first < end && _rowVersions[first] <= since) ++first;
  while (first < end && _rowVersions[end - 1] <= since) --end;
  return {first, end};
}

void Texture::Photograph(const Node& subject) {
  constexpr float kLargestSide = 4096;
  const Vec2 size = subject.Size() * Screen::PixelsPerCanvasUnit();
  const int width = static_cast<int>(std::clamp(std::round(size.x), 1.f, kLargestSide));
  const int height = static_cast<int>(std::clamp(std::round(size.y), 1.f, kLargestSide));
  Edit() = Renderer::Exists() ? Renderer::Current().Photograph(subject, width, height)
                              : Bitmap(width, height);
}

}  // namespace quandrel
