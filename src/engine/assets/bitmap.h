#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quandrel {

// The colour channels are premultiplied by alpha.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // The part must lie inside the bitmap.
  Bitmap Cropped(int left, int top, int partWidth, int partHeight) const;
  // Half as wide and half as high, rounded up.
  Bitmap Halved() const;
  // With the colours not multiplied by alpha, as other programs want them.
  std::vector<Pixel> StraightPixels() const;

  static std::optional<Bitmap> ReadPng(const std::string& path);
  [[nodiscard]] bool WritePng(const std::string& path) const;
};

}  // namespace quandrel
