#pragma once

#include <string>
#include <vector>

#include "bake/sources.h"
#include "engine/assets/bitmap.h"

// Contact sheets to choose art from and to check it: each picture over its name, size and dyes.
namespace quandrel::bake {

// `file` is any path that ends in the sheet's content path. With `only`, just the pictures whose
// names start with one of these. A zoom of 0 fits each picture to the page.
Bitmap PreviewSheet(const Sources& sources, const std::string& file,
                    const std::vector<std::string>& only, float zoom);

Bitmap PreviewIcons(const Sources& sources, const std::vector<std::string>& keywords);

}  // namespace quandrel::bake
