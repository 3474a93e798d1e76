#pragma once

#include <string>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

// Rendering of plain SVG markup: what stands between <svg> and </svg>. Here y runs down.
// Both throw std::runtime_error if the markup cannot be drawn.
namespace quandrel::bake {

// The part inside `box`, stretched over the given number of pixels.
Bitmap Rasterize(std::string_view markup, const Rect& box, int width, int height);

// A box that holds everything drawn, and perhaps more.
Rect LooseBounds(std::string_view markup);

// Of the libraries that draw, such as "librsvg 2.54.7, cairo 1.16.0".
std::string RasterVersion();

}  // namespace quandrel::bake
