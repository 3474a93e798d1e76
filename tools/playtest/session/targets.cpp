/*
 * Measures what can be touched in the active level and logs targets that are too small, or too
 * close to the stage's edges or to each other. Gather walks the level and keeps the objects that
 * are shown, respond and can be aimed at, along with the dialog bubbles that might cover them.
 * Look holds that list against TargetRules, in canvas units, and Report lets each fault through
 * once. The result depends on the scene at the moment of the call, and nothing is measured while a
 * pointer is held.
 */
#include "playtest/session/targets.h"

#include <cmath>

#include "components/draggable_object.h"
#include "components/level_dialog.h"
#include "components/scrollable_object.h"
#include "components/touchable_object.h"
#include "core/level_handler_base.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/screen.h"
#include "playtest/session/sight.h"

namespace quandrel::playtest {
namespace {

using Rules = TargetRules;

constexpr float kRounding = 0.5f;

struct Measured {
  // Not owned: the list is used up within one Look, while the scene stands still.
  const Object* object;
  std::string name;
  Rect rect;  // canvas units, of what is shown
  // Kept apart from rect so that a row half scrolled out of a list is not reported as small.
  Vec2 size;  // of all of it, shown or scrolled out of sight
  bool bubble = false;
};

Rect ToCanvas(const Rect& world) { return {WorldToCanvas(world.min), WorldToCanvas(world.max)}; }

std::string Describe(const Rect& rect) {
  return fmt::format("x {:.0f} to {:.0f}, y {:.0f} to {:.0f}", rect.min.x, rect.max.x, rect.min.y,
                     rect.max.y);
}

bool SwitchedOff(const Component& component) {
  if (const auto* pad = dynamic_cast<const TouchableObject*>(&component))
    return !pad->Interactable();
  if (const auto* scroller = dynamic_cast<const ScrollableObject*>(&component))
    return !scroller->Interactable();
  const auto* prop = dynamic_cast<const DraggableObject*>(&component);
  // A component of none of these three kinds ends here with a null prop, and so counts as not
  // switched off.
  return prop && !prop->Interactable();
}

// A prop, a pad or a scroller that the level has switched off, even in part, is no target.
bool Responds(const Object& object) {
  bool responds = false;
  for (const auto& component : object.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    // One switched-off component rules out the whole object, even if an earlier one responded.
    if (SwitchedOff(*component)) return false;
    responds = responds || dynamic_cast<PressHandler*>(component.get()) ||
               dynamic_cast<DragHandler*>(component.get());
  }
  return responds;
}

// A list shows only what is scrolled into its window, and takes presses only there.
Rect Unmasked(const Object& object, Rect world) {
  if (const Ref<RectMask> mask = object.Get<RectMask>())
    world = world.Intersection(mask->ShownWorldRect());
  // Masks can be nested, and each one above cuts the area further. Nothing may be left, which
  // Gather checks for.
  for (Ref<Object> above = object.Parent(); above; above = above->Parent()) {
    if (const Ref<RectMask> mask = above->Get<RectMask>())
      world = world.Intersection(mask->ShownWorldRect());
  }
  return world;
}

std::optional<Rect> BubbleBounds(const Object& bubble) {
  std::optional<Rect> bounds;
  for (const Ref<Image>& image : bubble.GetAllInChildren<Image>()) {
    // Only images count towards the bubble, so its box does not grow with its text.
    if (!image->IsActiveAndEnabled()) continue;
    const Rect rect = image->GetObject().WorldBounds();
    bounds = bounds.value_or(rect).Including(rect.min).Including(rect.max);
  }
  return bounds;
}

// One lies wholly on the other: a prop on a shelf, or in the cupboard it came out of.
bool Contains(const Rect& outer, const Rect& inner) {
  // Half a unit of slack on each side: 0 to 100.4 still lies on 0 to 100.
  const Rect loose{outer.min - Vec2{kRounding, kRounding}, outer.max + Vec2{kRounding, kRounding}};
  return loose.Contains(inner.min) && loose.Contains(inner.max);
}

// Content is placed in whole units, and what it adds up to is a little off.
bool Below(float measure, float least) { return measure < least - kRounding; }

// The room itself, or a veil to tap anywhere on, which answers a press wherever a target may be.
bool IsBackdrop(const Rect& rect) {
  // It need only reach to within the clearance of each edge. If it were kept, it would be reported
  // for being too near those same edges.
  const Vec2 margin{Rules::kClearance, Rules::kClearance};
  return Contains(rect, {Vec2{-kStageSize.x / 2, Rules::kBottomBar} + margin,
                         Vec2{kStageSize.x / 2, Rules::kTopBar} - margin});
}

// A part that takes presses over just what its whole does is not measured twice.
bool IsTheWholeAgain(const std::vector<Measured>& found, const Object& part, const Rect& rect) {
  return std::ranges::any_of(found, [&](const Measured& whole) {
    // Compares only with what has been found so far, and takes corners less than one unit apart as
    // the same.
    return !whole.bubble && part.IsSelfOrUnder(*whole.object) &&
           Distance(whole.rect.min, rect.min) < 1 && Distance(whole.rect.max, rect.max) < 1;
  });
}

std::vector<Measured> Gather(const Object& level) {
  const std::string prefix = level.Path() + "/";
  const auto nameOf = [&](const Object& object) {
    std::string path = object.Path();
    // Names are relative to the level to keep the log short; the level itself keeps its full path.
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
  };
  std::vector<Measured> found;
  for (const Ref<Object>& object : level.GetAllInChildren<Object>()) {
    if (!IsShown(*object)) continue;
    // A dialog is recorded as something that covers, not as a target, so it needs no size and no
    // handler.
    if (object->Get<LevelDialog>()) {
      if (const auto bounds = BubbleBounds(*object))
        found.push_back({&*object, nameOf(*object), ToCanvas(*bounds), {}, true});
      continue;
    }
    if (!Responds(*object)) continue;
    const auto bounds = TouchBounds(*object);
    // What is covered or out of reach at the moment is left out, since a player could not touch
    // it.
    if (!bounds || !AimAt(*object)) continue;
    const Rect rect = ToCanvas(Unmasked(*object, *bounds));
    if (rect.Empty() || IsBackdrop(rect) || IsTheWholeAgain(found, *object, rect)) continue;
    found.push_back({&*object, nameOf(*object), rect, WorldToCanvas(bounds->Size())});
  }
  return found;
}

// Negative where they overlap: by how far, along the axis on which they overlap least.
float Gap(const Rect& a, const Rect& b) {
  const float across = std::max(a.min.x - b.max.x, b.min.x - a.max.x),
              upward = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
  // Apart on both axes, the distance is between corners: 30 across and 40 up is 50. Otherwise the
  // larger value decides: -10 and -30 overlap by 10, and 20 and -30 are 20 apart.
  if (across > 0 && upward > 0) return std::hypot(across, upward);
  return std::max(across, upward);
}

}  // namespace

void TargetSurvey::Look() {
  // A prop being dragged passes over others, and would be reported as too close to them.
  if (Input::PointerHeld()) return;
  Ref<Object> level;
  // If several handlers are active, the last one found is the level.
  for (const Ref<LevelHandlerBase>& handler : Engine::Canvas().GetAllInChildren<LevelHandlerBase>())
    if (handler->IsActiveAndEnabled()) level = handler->GetObject();
  if (level) Look(*level);
}

void TargetSurvey::Look(const Object& level) {
  const std::vector<Measured> found = Gather(level);
  for (const Measured& target : found) {
    if (target.bubble) continue;
    const Vec2 size = target.size;
    // The shorter side decides, so a long thin target is still small.
    if (Below(std::min(size.x, size.y), Rules::kSmallest)) {
      Report("small " + target.name,
             fmt::format("'{}' is {:.0f} by {:.0f} units, where {:.0f} is the least ({})",
                         target.name, size.x, size.y, Rules::kSmallest, Describe(target.rect)));
    }
    // Gaps are measured inwards from each edge, so a target that sticks out has a negative one and
    // is reported too. On a stage 1000 wide, a left side at -480 is 20 units in.
    const std::pair<const char*, float> edges[] = {
        {"the stage's left side", target.rect.min.x + kStageSize.x / 2},
        {"the stage's right side", kStageSize.x / 2 - target.rect.max.x},
        {"the bottom bar", target.rect.min.y - Rules::kBottomBar},
        {"the top bar", Rules::kTopBar - target.rect.max.y}};
    for (const auto& [edge, gap] : edges) {
      if (!Below(gap, Rules::kClearance)) continue;
      Report(fmt::format("{} by {}", target.name, edge),
             fmt::format("'{}' is {:.0f} units from {}, where {:.0f} is the least ({})",
                         target.name, gap, edge, Rules::kClearance, Describe(target.rect)));
    }
  }
  for (auto a = found.begin(); a != found.end(); ++a) {
    for (auto b = a + 1; b != found.end(); ++b) {
      // A part and its whole belong together, and two bubbles have no target between them to
      // cover.
      if ((a->bubble && b->bubble) || a->object->IsSelfOrUnder(*b->object) ||
          b->object->IsSelfOrUnder(*a->object))
        continue;
      // Bubbles are not excused: one that hides a target completely is just what has to be
      // reported.
      if (!a->bubble && !b->bubble && (Contains(a->rect, b->rect) || Contains(b->rect, a->rect)))
        continue;
      // A bubble may touch a target but not cover it, while two targets need the full clearance.
      const float gap = Gap(a->rect, b->rect),
                  least = a->bubble || b->bubble ? 0 : Rules::kClearance;
      if (!Below(gap, least)) continue;
      // Sorting the names gives the pair one key, whichever of them is found first.
      const auto [first, second] = std::minmax(a->name, b->name);
      Report(fmt::format("{} and {}", first, second),
             fmt::format("'{}' and '{}' are {:.0f} units apart, where {:.0f} is the least ({}; {})",
                         a->name, b->name, gap, least, Describe(a->rect), Describe(b->rect)));
    }
  }
}

void TargetSurvey::Report(const std::string& key, const std::string& fault) {
  // The key holds no measurements, so a fault whose numbers shift between looks is still logged
  // once, with its first numbers.
  if (!_reported.insert(key).second) return;
  LogError("at {:.0f}x{:.0f}, {}", Screen::Size().x, Screen::Size().y, fault);
}

}  // namespace quandrel::playtest
