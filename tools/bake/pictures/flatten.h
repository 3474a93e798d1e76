#pragma once

#include "bake/pictures/dye_scope.h"
#include "bake/pictures/library.h"

namespace quandrel::bake {

// A picture as plain SVG markup that stands alone: shared art and icons are copied in, outlines are
// drawn and dyes have become colours. Throws ContentError.
std::string Flatten(Library& library, const Sheet& sheet, const XmlElement& picture,
                    const Palette& palette);

}  // namespace quandrel::bake
