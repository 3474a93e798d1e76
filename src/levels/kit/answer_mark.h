// PopMark: the tick or the cross that answers a quiz answer. It springs up, stays a while and
// shrinks away; the tween is the owner's, so it ends with the level.
#pragma once

#include "engine/tween/tweener.h"

namespace quandrel {

Tween PopMark(Tweener& owner, Ref<Node> mark, float staysSeconds);

}  // namespace quandrel
