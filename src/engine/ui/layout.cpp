/*
 * Lays out children in two stages: Arrange gives places relative to a top left origin, then
 * UpdateLayout shifts them into the object and moves the children. Gather refills the shared item
 * list first, fitting nested children on the way. A hash of the outcome decides whether the
 * children are moved at all.
 */
#include "engine/ui/layout.h"

#include <bit>

#include "engine/ui/fitters.h"

namespace quandrel {
namespace {

void FitIfWanted(const Node& node) {
  const Ref<SizeFitter> fitter = node.Get<SizeFitter>();
  if (fitter && fitter->IsEnabled()) fitter->Fit();
}

}  // namespace

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(IgnoreLayout);

void LayoutGroup::Gather() {
  _items.clear();
  for (const Ref<Object>& child : Children()) {
    if (!child->IsActiveSelf() || child->IsBeingDestroyed() || child->Get<IgnoreLayout>()) continue;
    // From the inside out, so that nested groups settle in one frame.
    FitIfWanted(*child);
    _items.push_back({child.Pointer(), child->Size()});
  }
}

Vec2 LayoutGroup::PreferredSize() {
  Gather();
  return Arrange(_items) + padding * 2;
}

void LayoutGroup::Rebuild() {
  // Forgets what was applied, so that the children are placed even if nothing has changed.
  _appliedState = 0;
  UpdateLayout();
}

// Hashes the places worked out for the children, not where they are now, so a child that a tween
// has moved is not pulled back.
size_t LayoutGroup::State() const {
  size_t hash = 1;
  const auto mix = [&hash](size_t value) { hash = (hash ^ value) * 0x100000001b3 + (hash >> 29); };
  mix(std::bit_cast<uint64_t>(Size()));
  for (const Item& item : _items) {
    mix(reinterpret_cast<size_t>(item.object));
    mix(std::bit_cast<uint64_t>(item.place.min));
    mix(std::bit_cast<uint64_t>(item.place.max));
  }
  return hash;
}

void LayoutGroup::UpdateLayout() {
  // Must come first, as it may change the size that the hash and the alignment below use.
  FitIfWanted(*this);
  const Vec2 needed = PreferredSize();
  const size_t state = State();
  if (std::exchange(_appliedState, state) == state) return;

  // Shares out the spare room: 300 wide with 200 needed and alignment 0.5 leaves 50 on the left.
  const Vec2 bottomLeft = LocalRect().min + (Size() - needed) * childAlignment;
  const Vec2 topLeft = bottomLeft + Vec2{padding.x, needed.y - padding.y};
  for (const Item& item : _items)
    item.object->SetLocalPosition(topLeft + item.place.At(item.object->Pivot()));
}

Vec2 HorizontalLayout::Arrange(std::vector<Item>& items) const {
  Vec2 total;
  for (const Item& item : items) total.y = std::max(total.y, item.size.y);
  float x = 0;
  for (Item& item : items) {
    // With a row 100 high, a child of 40 and alignment 0.5, this is 30 - 100 = -70, so the child
    // spans -70 to -30.
    const Vec2 corner{x, (total.y - item.size.y) * childAlignment.y - total.y};
    item.place = {corner, corner + item.size};
    total.x = item.place.max.x;
    x = total.x + spacing.x;
  }
  return total;
}

Vec2 VerticalLayout::Arrange(std::vector<Item>& items) const {
  Vec2 total;
  for (const Item& item : items) total.x = std::max(total.x, item.size.x);
  float y = 0;
  for (Item& item : items) {
    const Vec2 corner{(total.x - item.size.x) * childAlignment.x, y - item.size.y};
    item.place = {corner, corner + item.size};
    total.y = -corner.y;
    y = corner.y - spacing.y;
  }
  return total;
}

Vec2 GridLayout::Arrange(std::vector<Item>& items) const {
  if (items.empty()) return {};
  const Vec2 step = cellSize + spacing;
  // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small addition below keeps rounding from making
  // that 2.
  const float room = Size().x - padding.x * 2 + spacing.x;
  const int fitting = static_cast<int>(room / std::max(step.x, 1.f) + 1e-3f);
  const size_t perRow = std::max(columns > 0 ? columns : fitting, 1);
  for (size_t i = 0; i < items.size(); ++i) {
    const Vec2 cell{static_cast<float>(i % perRow), -static_cast<float>(i / perRow)};
    items[i].place = Rect::Around(cell * step + cellSize * Vec2{0.5f, -0.5f}, items[i].size);
  }
  const size_t rows = (items.size() + perRow - 1) / perRow;
  const Vec2 cells{static_cast<float>(std::min(perRow, items.size())), static_cast<float>(rows)};
  return cells * step - spacing;
}

}  // namespace quandrel
