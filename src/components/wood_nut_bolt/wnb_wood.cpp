/*
 * Lays each plank through the board's holes, then keeps its hinges and collisions in step with the
 * bolts that go through it. Loading fits place, angle and size to the holes named in connectNut,
 * throws on a bad layout, and only then clears the links to holes without a bolt. OnCreate
 * registers the remaining links with the board's holes. Later changes arrive through FixedByBolt
 * and StopFixedByBolt, and both end in RefreshPhysic, which chooses the hinges and reports a free
 * plank.
 */
#include "components/wood_nut_bolt/wnb_wood.h"

#include "components/wood_nut_bolt/wnb_controller.h"
#include "components/wood_nut_bolt/wnb_nut.h"
#include "engine/base/random.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

constexpr float kMostOutOfLine = 4;  // canvas units
constexpr float kFarBelowTheScreen = -4 * kOrthographicSize;

}  // namespace

REGISTER_COMPONENT(WNBNutOnWood);
REGISTER_COMPONENT(WNBWood);

void WNBNutOnWood::FixedByBolt(Ref<WNBNut> nut) {
  wood->collider()->IgnoreCollision(nut->boltCollider());
  connectNut = nut;
  wood->RefreshPhysic();
}

void WNBNutOnWood::StopFixedByBolt(Ref<WNBNut> nut) {
  // The board's hole may still list this one after it was tied elsewhere, and such a call must not
  // loosen the newer link.
  if (nut != connectNut) return;
  wood->collider()->IgnoreCollision(nut->boltCollider(), false);
  connectNut = nullptr;
  wood->RefreshPhysic();
}

void WNBWood::OnLoaded() {
  if (nutOnWoods.size() < 2) throw FieldError("a plank goes through at least two holes");
  LayThroughHoles();
  CheckClearOfOtherBolts();
  for (const Ref<WNBNutOnWood>& hole : nutOnWoods) {
    hole->wood = this;
    if (!hole->connectNut->bolt) hole->SetNut(nullptr);
  }
}

// In the plank's own canvas units.
Vec2 WNBWood::PlaceOf(const Node& nut) const {
  // Takes away the plank's shift, then its turn. For a plank at (10, 0) standing upright, a nut at
  // (10, 5) comes out as (5, 0): five units along the plank.
  return (nut.LocalPosition() - LocalPosition()).Rotated(-LocalRotation());
}

void WNBWood::LayThroughHoles() {
  const Vec2 first = nutOnWoods.front()->connectNut->LocalPosition();
  const Vec2 last = nutOnWoods.back()->connectNut->LocalPosition();
  const float thickness = Size().y;
  SetLocalPosition((first + last) / 2);
  // Measured from the left hole to the right one, whichever comes first in the list, so the plank
  // is never turned upside down.
  SetLocalRotation((first.x <= last.x ? last - first : first - last).Angle());  // lit side up
  // Half a thickness sticks out past each end hole: holes 200 apart and a thickness of 40 give a
  // length of 240.
  SetSize({Distance(first, last) + thickness, thickness});

  for (const Ref<WNBNutOnWood>& hole : nutOnWoods) {
    const WNBNut& nut = *hole->connectNut;
    const Vec2 place = PlaceOf(nut);
    // Places are compared as local positions, so nut and plank need the same parent. With end
    // holes 200 apart, x may run from -104 to 104 and y from -4 to 4.
    if (nut.Parent() != Parent() || std::abs(place.y) > kMostOutOfLine ||
        std::abs(place.x) > Distance(first, last) / 2 + kMostOutOfLine)
      throw FieldError(fmt::format("'{}' is not in line between the plank's ends", nut.Name()));
    // Dropping y puts the hole on the centre line, even if the nut is slightly off it.
    hole->SetLocalPosition({place.x, 0});
  }
  for (size_t i = 0; i < spans.size(); ++i) {
    // Span i joins holes i and i + 1, so three holes use two spans and the rest are switched off.
    spans[i]->SetActive(i + 1 < nutOnWoods.size());
    if (!spans[i]->IsActiveSelf()) continue;
    const Vec2 from = nutOnWoods[i]->LocalPosition(), to = nutOnWoods[i + 1]->LocalPosition();
    spans[i]->SetLocalPosition((from + to) / 2);
    spans[i]->SetSize({Distance(from, to), spans[i]->Size().y});
  }
}

// Such a bolt would throw the plank aside as the puzzle starts.
void WNBWood::CheckClearOfOtherBolts() const {
  // The plank is taken as a bar with round ends. A size of 240 by 40 gives a centre line from -100
  // to 100.
  const float reach = (Size().x - Size().y) / 2;
  for (const Ref<WNBNut>& nut : Parent()->GetAllInChildren<WNBNut>()) {
    const auto isOver = [&](const auto& hole) { return hole->connectNut == nut; };
    if (!nut->bolt || std::ranges::any_of(nutOnWoods, isOver)) continue;
    const Vec2 place = PlaceOf(*nut);
    // The distance to the nearest point of that line. With a plank 40 thick and a bolt 30 high,
    // less than 35 means that they overlap.
    const float gap = Distance(place, {std::clamp(place.x, -reach, reach), 0});
    if (gap < (Size().y + nut->bolt->Size().y) / 2)
      throw FieldError(fmt::format("the plank lies over the bolt in '{}'", nut->Name()));
  }
}

void WNBWood::OnCreate() {
  for (const Ref<WNBNutOnWood>& hole : nutOnWoods) {
    if (hole->connectNut) hole->connectNut->AddWood(hole);
  }
  RefreshPhysic();
}

int WNBWood::RandomSign() { return Random::Float() > 0.5f ? 1 : -1; }

void WNBWood::Initialize(Ref<WNBController> controllerRef) {
  _controller = controllerRef;
  const auto draw = [](float min, float max) {
    const int sign = RandomSign();
    return sign * Random::Float(min, max);
  };
  // The limits are sizes without a sign, so limits of 1 and 2 give an offset from -2 to -1 or from
  // 1 to 2. The braces fix the order of the draws, x before y, which a seeded run depends on.
  body->centerOfMass = Vec2{draw(centerMassOffsetMin.x, centerMassOffsetMax.x),
                            draw(centerMassOffsetMin.y, centerMassOffsetMax.y)};
  IgnoreCollision();
  // Repeated now that the controller is known: a plank that was free before this could not be
  // reported.
  RefreshPhysic();
}

void WNBWood::IgnoreCollision() {
  for (const Ref<WNBNutOnWood>& hole : nutOnWoods) {
    if (hole->connectNut) collider()->IgnoreCollision(hole->connectNut->boltCollider());
  }
}

void WNBWood::RefreshPhysic() {
  Ref<WNBNutOnWood> first, last;
  for (const Ref<WNBNutOnWood>& hole : nutOnWoods) {
    if (!hole->connectNut) continue;
    if (!first) first = hole;
    last = hole;
  }
  // Bolts in holes 1, 2 and 4 enable the hinges at 1 and 4. With one bolt, first and last are the
  // same hole and the plank swings on it. This relies on the holes being listed from end to end.
  for (const Ref<WNBNutOnWood>& hole : nutOnWoods)
    hole->hingeJoint->SetEnabled(hole == first || hole == last);
  if (!first && _controller) _controller->OnWoodFree(this);
}

void WNBWood::Tick() {
  if (Position().y < kFarBelowTheScreen) Hide();
}

}  // namespace quandrel
