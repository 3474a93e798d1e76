/*
 * A colour as four floats, with arithmetic on each part, opacity included.
 */
#pragma once

#include <cstdint>

namespace quandrel {

// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB and leaves opacity at 1: 0xFF8000 gives 1, 128 / 255 and 0. Higher bits are
  // ignored.
  static constexpr Color Rgb(uint32_t hex) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  // Nothing is clamped, so results may leave the range from 0 to 1. kWhite - kBlack has opacity 0.
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace quandrel
