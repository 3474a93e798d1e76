/*
 * Finds the objects under a screen point. Gather walks the tree from the canvas, handing layer,
 * order and masking down to the children, and HitAll sorts what it collects and reads it backwards
 * to put the topmost first.
 */
#include "engine/input/hit_test.h"

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/render/graphic.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

struct Candidate {
  SortingLayer layer;
  int order;
  Object* object;
};

bool TakesHitsAt(const Object& object, Vec2 worldPoint) {
  // An object scaled to zero has no local point that matches the world point.
  if (!object.LocalToWorld().Invertible()) return false;
  for (const auto& component : object.Components()) {
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    if (!graphic || !graphic->IsActiveAndEnabled()) continue;
    // Decides for graphics that leave takesHits unset, so plain decoration lets the pointer
    // through to what is behind it.
    const bool handles =
        object.FindComponent<PressHandler>() || object.FindComponent<DragHandler>();
    if (graphic->takesHits.value_or(handles) && graphic->Covers(object.WorldToLocal(worldPoint))) {
      return true;
    }
  }
  return false;
}

bool IsFilteredOut(const Object& object, Vec2 worldPoint) {
  return std::ranges::any_of(object.Components(), [&](const auto& component) {
    const auto* filter = dynamic_cast<const HitFilter*>(component.get());
    return filter && component->IsActiveAndEnabled() && !filter->LetsThrough(worldPoint);
  });
}

void Gather(Candidate here, bool masked, Vec2 worldPoint, std::vector<Candidate>& hits) {
  const Object& object = *here.object;
  if (!object.IsActiveInHierarchy() || !object.BlocksHits()) return;
  const Sorting sorting = object.GetSorting();
  here.layer = sorting.layer.value_or(here.layer);
  here.order = sorting.order.value_or(here.order);
  // What is lifted to a layer of its own is out of the masks above it.
  masked = (masked && !sorting.layer) || IsFilteredOut(object, worldPoint);

  // A masked object is passed over but its children are still visited, since one with a layer of
  // its own may be free of the mask.
  if (!masked && TakesHitsAt(object, worldPoint)) hits.push_back(here);
  for (const Ref<Object>& child : object.Children()) {
    Gather({here.layer, here.order, &*child}, masked, worldPoint, hits);
  }
}

}  // namespace

Refs<Object> HitAll(Vec2 screenPoint) {
  std::vector<Candidate> hits;
  Gather({SortingLayer::Default, 0, &Engine::Canvas()}, false, Screen::ToWorld(screenPoint), hits);
  // Stable, so that equals keep their tree order; read backwards, children then come before their
  // parents and later siblings before earlier ones.
  std::ranges::stable_sort(hits, {},
                           [](const Candidate& hit) { return std::pair(hit.layer, hit.order); });
  Refs<Object> objects;
  for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) objects.push_back(hit->object);
  return objects;
}

Ref<Object> Hit(Vec2 screenPoint) {
  const Refs<Object> hits = HitAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace quandrel
