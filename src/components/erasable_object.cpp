/*
 * Rubs discs out of an editable picture and keeps count of its clear pixels. Erase turns a world
 * point into a pixel, joins it to the previous one and clears discs along the line between them.
 * Reset has to run before anything can be erased, since it supplies the texture and the per-pixel
 * marks. Tick feeds the pointer in and turns the count into the rate that callers read.
 */
#include "components/erasable_object.h"

#include "engine/input/input.h"

namespace quandrel {
namespace {

constexpr int kLongestStride = 10;  // pixels between the discs of a line

Pixel Premultiplied(Color color) {
  const auto channel = [](float value) {
    return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
  };
  // The color channels are scaled by alpha, so the default (1, 1, 1, 0) becomes four zero bytes.
  const Color light = color * color.a;
  return {channel(light.r), channel(light.g), channel(light.b), channel(color.a)};
}

}  // namespace

REGISTER_COMPONENT(ErasableObject);

void ErasableObject::OnLoaded() {
  if (!image) image = fields::ComponentOf<Image>(GetObject());
  if (!image->GetSprite()) throw FieldError("an ErasableObject needs a picture to erase");
}

void ErasableObject::Reset() {
  const Bitmap& bitmap = image->MakeEditable().Pixels();
  _texture = image->GetTexture();
  _deletedPixels.assign(bitmap.pixels.size(), false);
  _clearPixels = static_cast<int>(std::ranges::count(bitmap.pixels, 0, &Pixel::a));
  _lastPosition.reset();
}

void ErasableObject::Tick() {
  if (eraseByHand && Input::PointerHeld()) {
    Erase(Input::PointerWorldPosition(), mouseEraserRadius);
  } else {
    // Ends the stroke, or the next press would be joined to the place where the last one ended.
    _lastPosition.reset();
  }
  _clearRate = static_cast<float>(_clearPixels) / static_cast<float>(_deletedPixels.size());
}

int ErasableObject::Erase(Vec2 position, int radius) {
  const std::optional<Vec2> pixel = PixelAt(position);
  // A point off the picture stores nothing, so a stroke that leaves and comes back isn't joined
  // across the gap.
  const std::optional<Vec2> last = std::exchange(_lastPosition, pixel);
  return pixel ? ClearLine(last.value_or(*pixel), *pixel, radius) : 0;
}

std::optional<Vec2> ErasableObject::PixelAt(Vec2 position) const {
  const Rect rect = image->PictureRect();
  if (!_texture || rect.Empty() || !image->LocalToWorld().Invertible()) return std::nullopt;
  const Vec2 offset = image->WorldToLocal(position) - rect.min;
  const float width = _texture->Width(), height = _texture->Height();
  const Vec2 pixel{std::nearbyint(offset.x / rect.Width() * width),
                   std::nearbyint(offset.y / rect.Height() * height)};
  // On a picture 100 pixels wide the far right edge rounds to 100, which is past the last column,
  // 99, and counts as a miss.
  if (!Rect{{0, 0}, {width - 1, height - 1}}.Contains(pixel)) return std::nullopt;
  return pixel;
}

int ErasableObject::ClearLine(Vec2 from, Vec2 to, int radius) {
  // Discs lie at most a radius apart, which leaves no breaks in the line. With radius 4 and points
  // 20 apart there are 5 steps, and 6 discs with the one at the end. The lower limit keeps a
  // radius of 0 from dividing by zero.
  const float stride = std::clamp(radius, 1, kLongestStride);
  const int steps = static_cast<int>(std::ceil(Distance(from, to) / stride));
  int erased = ClearDisc(to, radius);
  for (int i = 0; i < steps; ++i)
    erased += ClearDisc(Lerp(from, to, static_cast<float>(i) / steps), radius);
  return erased;
}

int ErasableObject::ClearDisc(Vec2 center, int radius) {
  const int width = _texture->Width(), height = _texture->Height();
  const int centerX = static_cast<int>(std::lround(center.x));
  // PixelAt counts rows from the bottom and the bitmap from the top: in a picture 100 high, row 0
  // becomes 99.
  const int centerY = height - 1 - static_cast<int>(std::lround(center.y));
  const Pixel rubbed = Premultiplied(transparentColor);
  Bitmap& picture = _texture->EditRows(centerY - radius, centerY + radius + 1);
  int erased = 0;
  for (int y = std::max(centerY - radius, 0); y <= std::min(centerY + radius, height - 1); ++y) {
    for (int x = std::max(centerX - radius, 0); x <= std::min(centerX + radius, width - 1); ++x) {
      const int dx = x - centerX, dy = y - centerY, index = y * width + x;
      if (dx * dx + dy * dy > radius * radius) continue;
      // Overlapping discs meet the same pixels again. Skipping those already rubbed or clear
      // counts each pixel once.
      if (_deletedPixels[index] || picture.At(x, y).a == 0) continue;
      picture.At(x, y) = rubbed;
      _deletedPixels[index] = true;
      ++erased;
    }
  }
  // Rubbing with a color that isn't fully transparent returns a count, but doesn't raise the clear
  // rate.
  if (rubbed.a == 0) _clearPixels += erased;
  return erased;
}

void ErasableObject::FadeOutAndDisable(float duration) {
  FadeGraphic(image, 0, duration).OnComplete([this] { Hide(); });
}

}  // namespace quandrel
