/*
 * Crops and halves pictures, and moves them to and from PNG files through libpng. Colours are
 * premultiplied in memory but straight in the file, so ReadPng multiplies by alpha and WritePng
 * divides by it on a copy.
 */
#include "engine/assets/bitmap.h"

#include <png.h>

#include <algorithm>

namespace quandrel {
namespace {

Pixel WithColorScaled(Pixel pixel, int numerator, int denominator) {
  const auto scale = [&](int channel) -> uint8_t {
    // Adding half the denominator rounds to the nearest. A colour of 200 at alpha 128 is stored as
    // 100 and comes back as 199, so the round trip is not exact. The cap catches colours greater
    // than their alpha.
    return std::min(255, (channel * numerator + denominator / 2) / denominator);
  };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Bitmap Bitmap::Cropped(int left, int top, int partWidth, int partHeight) const {
  Bitmap part(partWidth, partHeight);
  // An empty part has no first pixel for At to refer to.
  if (part.Empty()) return part;
  for (int y = 0; y < partHeight; ++y) std::copy_n(&At(left, top + y), partWidth, &part.At(0, y));
  return part;
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    // On an odd side the last row or column is paired with itself: at height 5, row 2 of the half
    // reads row 4 twice.
    const int below = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      const Pixel p = At(2 * x, 2 * y), q = At(right, 2 * y);
      const Pixel s = At(2 * x, below), t = At(right, below);
      // Averaging premultiplied colours keeps transparent pixels from tinting their neighbours.
      // Adding 2 rounds to the nearest.
      const auto mean = [](int sum) -> uint8_t { return (sum + 2) / 4; };
      half.At(x, y) = {mean(p.r + q.r + s.r + t.r), mean(p.g + q.g + s.g + t.g),
                       mean(p.b + q.b + s.b + t.b), mean(p.a + q.a + s.a + t.a)};
    }
  }
  return half;
}

std::optional<Bitmap> Bitmap::ReadPng(const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&image, path.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
    return std::nullopt;
  }
  for (Pixel& pixel : bitmap.pixels) pixel = WithColorScaled(pixel, pixel.a, 255);
  return bitmap;
}

std::vector<Pixel> Bitmap::StraightPixels() const {
  std::vector<Pixel> straight = pixels;
  for (Pixel& pixel : straight) {
    // Alpha 0 would divide by zero and has no colour to recover; 255 changes nothing.
    if (pixel.a != 0 && pixel.a != 255) pixel = WithColorScaled(pixel, 255, pixel.a);
  }
  return straight;
}

bool Bitmap::WritePng(const std::string& path) const {
  const std::vector<Pixel> straight = StraightPixels();
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  return png_image_write_to_file(&image, path.c_str(), 0, straight.data(), 0, nullptr) != 0;
}

}  // namespace quandrel
