/*
 * Walks the object tree depth first, listing graphics with the alpha, clip, mask and sorting they
 * inherit, then sorts the list by layer, order and scene index. Visit takes its state by value, so
 * what an object changes reaches its descendants but not its siblings.
 */
#include "engine/gpu/draw_order.h"

#include <tuple>

#include "engine/render/mask.h"

namespace quandrel {
namespace {

void ClipTo(DrawItem& state, const Rect& rect) {
  state.clip = state.clip ? state.clip->Intersection(rect) : rect;
}

// Naming a layer, even the one inherited, frees the object from the clip and mask above it; a new
// order alone keeps both.
void TakeSorting(DrawItem& state, Sorting sorting) {
  state.order = sorting.order.value_or(state.order);
  if (!sorting.layer) return;
  state.layer = *sorting.layer;
  state.clip.reset();
  state.mask = nullptr;
}

void Visit(const Object& object, DrawItem state, std::vector<DrawItem>& items) {
  state.alpha *= object.Alpha();
  // Alphas multiply down the tree, so 0.5 under 0.5 gives 0.25, and zero drops the whole subtree.
  if (state.alpha <= 0) return;
  TakeSorting(state, object.GetSorting());

  const size_t first = items.size();
  const Mask* mask = nullptr;
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    const Component& part = *component;
    switch (part.DrawingRole()) {
      case Component::Drawing::None: break;
      case Component::Drawing::RectMask:
        ClipTo(state, static_cast<const RectMask&>(part).ShownWorldRect());
        break;
      case Component::Drawing::Mask: mask = static_cast<const Mask*>(&part); break;
      case Component::Drawing::Graphic:
        state.graphic = static_cast<const Graphic*>(&part);
        state.sceneIndex = items.size();
        items.push_back(state);
        break;
    }
  }
  // A RectMask may come after a graphic among the components, so the object's graphics get the
  // clip once all are known.
  for (size_t i = first; i < items.size(); ++i) items[i].clip = state.clip;

  if (const Ref<Image> shape = mask ? mask->Shape() : nullptr) {
    const auto isShape = [&](const DrawItem& item) { return item.graphic == shape.Pointer(); };
    if (!mask->showShape)
      items.erase(std::remove_if(items.begin() + first, items.end(), isShape), items.end());
    // An inverted mask shows what lies outside its shape, which this clip would cut away. Set
    // after the object's own graphics are listed, clip and mask affect its children alone.
    if (!mask->inverted) ClipTo(state, object.LocalToWorld().Bounds(shape->PictureRect()));
    state.mask = mask;
  }
  for (const Ref<Object>& child : object.Children()) {
    if (child->IsActiveSelf()) Visit(*child, state, items);
  }
}

}  // namespace

void ListInDrawOrder(const Object& root, std::vector<DrawItem>& items) {
  items.clear();
  Visit(root, {}, items);
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.layer, a.order, a.sceneIndex) < std::tie(b.layer, b.order, b.sceneIndex);
  });
}

}  // namespace quandrel
