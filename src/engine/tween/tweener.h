#pragma once

#include "engine/scene/node.h"

namespace quandrel {

// The part of a component that starts tweens. They end with the component or with their target.
class Tweener : public Node {};

}  // namespace quandrel
