/*
 * Resizes objects during layout, either to their content or to a fixed shape within the parent,
 * and sets a size only if it differs.
 */
#include "engine/ui/fitters.h"

#include "engine/render/label.h"
#include "engine/ui/layout.h"

namespace quandrel {

REGISTER_COMPONENT(SizeFitter);
REGISTER_COMPONENT(AspectFitter);

void SizeFitter::Fit() {
  Vec2 size = Size(), needed = size;
  if (const Ref<LayoutGroup> group = Get<LayoutGroup>()) {
    needed = group->PreferredSize();
  } else if (const Ref<Label> label = Get<Label>()) {
    // When only the height is fitted, the label is measured at the present width.
    needed = label->PreferredSize(fitAxes == FitAxes::Height ? size.x : 0);
  }
  if (fitAxes != FitAxes::Height) size.x = std::max(needed.x, minSize.x);
  if (fitAxes != FitAxes::Width) size.y = std::max(needed.y, minSize.y);
  if (size != Size()) SetSize(size);
}

void AspectFitter::UpdateLayout() {
  if (!(aspectRatio > 0)) return;
  const Vec2 room = Parent()->Size();
  // In a 200 by 100 parent with ratio 1, fitting takes the height and gives 100 by 100; covering
  // takes the width and gives 200 by 200.
  const bool widthDecides =
      (room.x < room.y * aspectRatio) == (aspectMode == AspectMode::FitInParent);
  const Vec2 size =
      widthDecides ? Vec2{room.x, room.x / aspectRatio} : Vec2{room.y * aspectRatio, room.y};
  if (size != Size()) SetSize(size);
}

}  // namespace quandrel
