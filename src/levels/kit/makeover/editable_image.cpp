#include "levels/kit/makeover/editable_image.h"

namespace quandrel {

REGISTER_COMPONENT(ErasableImage);
REGISTER_COMPONENT(RevealableImage);

void EditableImage::OnLoaded() {
  _sourceImg = Get<Image>();
  if (!_sourceImg) throw FieldError("an editable image goes on an Image");
  if (_brushSize < 1) throw FieldError("brushSize must be at least 1");
}

void EditableImage::Init(Ref<Node> eraserRect) {
  _eraserRect = eraserRect;
  EditPixels();
}

float EditableImage::ModifiedRatio() const {
  return static_cast<float>(_modifiedPixelCount) / std::max(_totalPixelCount, 1);
}

Bitmap& EditableImage::EditPixels() {
  if (_totalPixelCount == 0) {
    if (!_sourceImg->GetTexture()) _sourceImg->MakeEditable();
    Bitmap& pixels = _sourceImg->GetTexture()->Edit();
    _totalPixelCount = pixels.width * pixels.height;
    InitializeTexture(pixels);
  }
  return _sourceImg->GetTexture()->Edit();
}

void EditableImage::LateTick() {
  if (!_eraserRect || _totalPixelCount == 0 || !LocalToWorld().Invertible()) return;
  const Texel texel = GetTexturePosition(WorldToLocal(_eraserRect->Position()));
  const Vec2 position{static_cast<float>(texel.x), static_cast<float>(texel.y)};
  if (_lastPos) {
    if (Distance(*_lastPos, position) < _brushSize * 0.5f) return;
    ModifyLine(*_lastPos, position);
  }
  _lastPos = position;
}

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

void EditableImage::ModifyLine(Vec2 from, Vec2 to) {
  const int length = static_cast<int>(std::ceil(Distance(from, to)));
  const int step = std::max(_brushSize / 2, 1);
  for (int i = 0; i <= length; i += step) {
    const Vec2 point = Lerp(from, to, static_cast<float>(i) / length);
    ModifyCircle({static_cast<int>(std::lrint(point.x)), static_cast<int>(std::lrint(point.y))});
  }
}

void EditableImage::ModifyCircle(Texel center) {
  Bitmap& bitmap = EditPixels();
  const int lastRow = std::min(center.y + _brushSize, bitmap.height - 1);
  for (int y = std::max(center.y - _brushSize, 0); y <= lastRow; ++y) {
    const int rise = y - center.y;
    const int reach = static_cast<int>(std::sqrt(_brushSize * _brushSize - rise * rise));
    const int left = std::max(center.x - reach, 0);
    const int right = std::min(center.x + reach, bitmap.width - 1);
    const size_t index = static_cast<size_t>(y) * bitmap.width + left;
    _modifiedPixelCount += ModifyRun(std::span(bitmap.pixels).subspan(index, right - left + 1), index);
  }
}

int ErasableImage::ModifyRun(std::span<Pixel> run, size_t) {
  const auto cleared = std::ranges::count_if(run, [](Pixel pixel) { return pixel.a != 0; });
  std::ranges::fill(run, Pixel{});
  return static_cast<int>(cleared);
}

void RevealableImage::InitializeTexture(Bitmap& pixels) {
  _hiddenColors = std::exchange(pixels.pixels, std::vector<Pixel>(pixels.pixels.size()));
}

int RevealableImage::ModifyRun(std::span<Pixel> run, size_t index) {
  int revealed = 0;
  for (Pixel& pixel : run) {
    const Pixel hidden = _hiddenColors[index++];
    revealed += pixel.a != hidden.a;
    pixel = hidden;
  }
  return revealed;
}

void RevealableImage::RevealAll() {
  Bitmap& shown = EditPixels();
  shown.pixels = _hiddenColors;
}

}  // namespace quandrel
