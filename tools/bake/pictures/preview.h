#pragma once

#include <string>
#include <vector>

#include "bake/sources.h"
#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

// Contact sheets to choose art from and to check it: each picture over its name, size and dyes.
namespace quandrel::bake {

// `file` is any path that ends in the sheet's content path. With `only`, just the pictures whose
// names start with one of these. A zoom of 0 fits each picture to the page.
Bitmap PreviewSheet(const Sources& sources, const std::string& file,
                    const std::vector<std::string>& only, float zoom);

Bitmap PreviewIcons(const Sources& sources, const std::vector<std::string>& keywords);

struct CaptionedBitmap {
  Bitmap bitmap;
  std::string name;
  std::string details;
  Vec2 origin;  // as a fraction of the bitmap, y up
};

// The same kind of page, for what was drawn in some other way.
Bitmap PreviewBitmaps(std::vector<CaptionedBitmap> bitmaps);

}  // namespace quandrel::bake
