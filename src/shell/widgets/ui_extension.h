#pragma once

#include "engine/ui/scroll_view.h"

// The geometry of scroll views.
namespace quandrel::UIExtension {

enum class Axis { Horizontal, Vertical };

// The upright box round `source` in the canvas units of `target`; empty with no source.
Rect TransformBoundsTo(Ref<Node> source, const Node& target);
// A distance as a part of the whole way that the view scrolls; 0 if it has none to go.
float NormalizeScrollDistance(const ScrollView& view, Axis axis, float distance);
// Brings `target` as near to the middle of the view as the list's ends allow.
Tween ScrollToCenter(ScrollView& view, Ref<Node> target, Axis axis, float duration, float delay = 0,
                     Action callback = nullptr);

}  // namespace quandrel::UIExtension
