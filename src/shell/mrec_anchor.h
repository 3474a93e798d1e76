#pragma once

#include "engine/scene/node.h"

namespace quandrel {

// Shows the medium-rectangle advert, if one is ready, centred on the object.
void ShowMrecAt(const Node& anchor);

}  // namespace quandrel
