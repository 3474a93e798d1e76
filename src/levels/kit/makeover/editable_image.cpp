/*
 * Lets a moving tip change a picture pixel by pixel and measures how much is done. GetTexture
 * copies the sprite into a texture of its own; LateTick then turns the tip's place into a texel
 * and stamps circles along the way from the last one. ModifyCircle cuts each stamp into rows, and
 * the subclass's ModifyRun changes a row and returns how many pixels changed. Their sum over the
 * total is the ratio that decides when the work is done.
 */
#include "levels/kit/makeover/editable_image.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/gpu/texture_cache.h"

namespace quandrel {
namespace {

// Comparing whole words lets the compiler vectorise the brush. A clear pixel is all zeros.
uint32_t Word(const Pixel& pixel) { return std::bit_cast<uint32_t>(pixel); }

}  // namespace

REGISTER_COMPONENT(ErasableImage);
REGISTER_COMPONENT(RevealableImage);

void EditableImage::OnLoaded() {
  _sourceImg = Get<Image>();
  if (!_sourceImg) throw FieldError("an editable image goes on an Image");
  // A radius of 1 or more stays at least 1 when halved, which the stroke's spacing relies on.
  if (_brushSize < 1) throw FieldError("brushSize must be at least 1");
}

void EditableImage::Init(Ref<Node> eraserRect) {
  _eraserRect = eraserRect;
  GetTexture();
}

float EditableImage::ModifiedRatio() const {
  // The total is 0 until the copy is made, and stays so if `inkOnly` finds no ink; the 1 avoids
  // dividing by it.
  return static_cast<float>(_modifiedPixelCount) / std::max(_totalPixelCount, 1);
}

Texture& EditableImage::GetTexture() {
  if (!_sourceImg->GetTexture()) {
    const Sprite& picture = _sourceImg->GetSprite();
    // A picture with fewer than 0.9 pixels to a unit of its width, such as 400 pixels across 500
    // units, is not halved again on a small screen.
    const bool soft = picture.PixelWidth(Resolution::Full) < picture.Size().x * 0.9f;
    const bool halved = IsSmallScreen() && !soft;
    Bitmap pixels = picture.Pixels(halved ? Resolution::Half : Resolution::Full);
    // The radius shrinks with the copy, rounding up: 80 becomes 40, and 81 becomes 41.
    _radius = halved ? (_brushSize + 1) / 2 : _brushSize;
    // The ink must be counted before InitializeTexture, which in a RevealableImage takes the
    // colours away and leaves clear pixels.
    _totalPixelCount = inkOnly ? static_cast<int>(std::ranges::count_if(
                                     pixels.pixels, [](const Pixel& p) { return Word(p) != 0; }))
                               : pixels.width * pixels.height;
    InitializeTexture(pixels);
    _sourceImg->SetTexture(std::make_shared<Texture>(std::move(pixels)));
  }
  return *_sourceImg->GetTexture();
}

// Only a stroke changes the picture, and its texture says so itself.
void EditableImage::LateTick() {
  HeldStill();
  if (!_eraserRect || _totalPixelCount == 0 || !LocalToWorld().Invertible()) return;
  const Texel texel = GetTexturePosition(WorldToLocal(_eraserRect->Position()));
  const Vec2 position{static_cast<float>(texel.x), static_cast<float>(texel.y)};
  if (_lastPos) {
    // _lastPos stays put on a short move, so slow movement adds up until it is worth a stroke.
    // With a radius of 40 that is 20 pixels.
    if (Distance(*_lastPos, position) < _radius * 0.5f) return;
    ModifyLine(*_lastPos, position);
  }
  _lastPos = position;
}

// Rows count from the top while local y grows upwards, hence the flip. A point 10 units up a
// 50-unit rect with 100 rows is 20 rows from the bottom, so row 79.
EditableImage::Texel EditableImage::GetTexturePosition(Vec2 localPoint) const {
  const Texture& texture = *_sourceImg->GetTexture();
  const Rect rect = LocalRect();
  const auto along = [](float offset, float length, int pixels) {
    return static_cast<int>(std::clamp(offset * pixels / length, 0.f, pixels - 1.f));
  };
  const int rowFromBottom = along(localPoint.y - rect.min.y, rect.Height(), texture.Height());
  return {along(localPoint.x - rect.min.x, rect.Width(), texture.Width()),
          texture.Height() - 1 - rowFromBottom};
}

// Stamps lie half a radius apart, so they overlap. The last may fall short of `to`, but the next
// stroke starts there. LateTick calls this only after a move of at least half a radius, so
// `length` is never 0 in the division.
void EditableImage::ModifyLine(Vec2 from, Vec2 to) {
  const int length = static_cast<int>(std::ceil(Distance(from, to)));
  const int step = std::max(_radius / 2, 1);
  for (int i = 0; i <= length; i += step) {
    const Vec2 point = Lerp(from, to, static_cast<float>(i) / length);
    ModifyCircle({static_cast<int>(std::lrint(point.x)), static_cast<int>(std::lrint(point.y))});
  }
}

void EditableImage::ModifyCircle(Texel center) {
  Bitmap& bitmap = GetTexture().EditRows(center.y - _radius, center.y + _radius + 1);
  const int lastRow = std::min(center.y + _radius, bitmap.height - 1);
  for (int y = std::max(center.y - _radius, 0); y <= lastRow; ++y) {
    const int rise = y - center.y;
    // Half the width of the circle at this row: with a radius of 5, a row 3 from the centre
    // reaches 4 pixels to each side. The centre lies inside the picture, so the clipped run is
    // never empty.
    const int reach = static_cast<int>(std::sqrt(_radius * _radius - rise * rise));
    const int left = std::max(center.x - reach, 0);
    const int right = std::min(center.x + reach, bitmap.width - 1);
    const size_t index = static_cast<size_t>(y) * bitmap.width + left;
    _modifiedPixelCount +=
        ModifyRun(std::span(bitmap.pixels).subspan(index, right - left + 1), index);
  }
}

int ErasableImage::ModifyRun(std::span<Pixel> run, size_t) {
  int cleared = 0;
  // Counted before the clearing, and only where something was left, so brushing a place twice adds
  // nothing.
  for (const Pixel& pixel : run) cleared += Word(pixel) != 0;
  std::memset(static_cast<void*>(run.data()), 0, run.size_bytes());
  return cleared;
}

void RevealableImage::InitializeTexture(Bitmap& pixels) {
  // The replacement has the same size, so an index into the shown pixels also fits the hidden
  // ones.
  _hiddenColors = std::exchange(pixels.pixels, std::vector<Pixel>(pixels.pixels.size()));
}

int RevealableImage::ModifyRun(std::span<Pixel> run, size_t index) {
  int revealed = 0;
  const auto hidden = std::span(_hiddenColors).subspan(index, run.size());
  // Pixels already revealed match, as do those that are clear in the picture itself, so neither
  // adds to the count.
  for (size_t i = 0; i < run.size(); ++i) revealed += Word(run[i]) != Word(hidden[i]);
  std::ranges::copy(hidden, run.begin());
  return revealed;
}

void RevealableImage::RevealAll() {
  Bitmap& shown = GetTexture().Edit();
  // Copied and not moved, as later strokes still read the hidden colours.
  shown.pixels = _hiddenColors;
}

}  // namespace quandrel
