/*
 * Runs the search for hidden things from the tap to the win. Seek subscribes to a target's tap,
 * which goes on to OnTargetObjFound; raising _foundTargetCount is left to that method, and
 * WaitForWin ends once the count reaches the total. HiddenObjectLevel adds a card for each target
 * sought and hands the cards out in that order. The hint classes read the state of the things
 * afresh at each call, so they need no word of a find. The flights move pictures by tweens and
 * touch no count.
 */
#include "levels/kit/hidden_object_level.h"

#include <algorithm>
#include <set>

#include "core/ui_extensions.h"
#include "engine/base/random.h"
#include "engine/content/template.h"

namespace quandrel {

// AllFound holds at once while the total is 0, so the targets must be counted before this first
// looks.
Routine FindLevel::WaitForWin() {
  co_await Until([this] { return AllFound(); });
  _win = true;
}

void FindLevel::Seek(Ref<ObjectTappable> target) {
  target->OnTargetTapEvent.Add(this, [this](Ref<ObjectTappable> found) {
    // This is asked at the tap and not at the start, because ForceWin can raise the count to the
    // total at any time.
    if (!AllFound()) OnTargetObjFound(found);
  });
}

namespace {

// Compares the two lists by object identity, and only logs. With A, A and B sought in a level
// whose targets are A, B and C, it reports A as sought twice and C as sought by nobody.
void CheckTheyAreAllTheTargets(const Node& level, const Refs<ObjectTappable>& targets) {
  std::set<const ObjectTappable*> sought;
  for (const Ref<ObjectTappable>& target : targets) {
    if (!target->IsTargetObject()) LogError("{} is sought but is no target", target->Name());
    if (!sought.insert(&*target).second) LogError("{} is sought twice", target->Name());
  }
  for (const Ref<ObjectTappable>& tappable : level.GetAllInChildren<ObjectTappable>()) {
    if (tappable->IsTargetObject() && !sought.contains(&*tappable)) {
      LogError("{} is a target that nobody seeks", tappable->Name());
    }
  }
}

}  // namespace

void FindLevel::SeekAll(const Refs<ObjectTappable>& targets, std::vector<TextKey> hintKeys) {
  CheckTheyAreAllTheTargets(*this, targets);
  _targetCount = static_cast<int>(targets.size());
  ShowFoundCount();
  // Seek is virtual, so in a HiddenObjectLevel this also lays out the cards, in the order of the
  // list.
  for (const Ref<ObjectTappable>& target : targets) Seek(target);
  _hints = HintsByTargetId(targets, std::move(hintKeys));
}

void FindLevel::SeekEachOnce(const Refs<ObjectTappable>& targets) {
  Refs<ObjectTappable> sought;
  for (const Ref<ObjectTappable>& target : targets) {
    if (std::ranges::find(sought, target) != sought.end()) {
      LogError("{} is listed twice among the targets", target->Name());
      continue;
    }
    sought.push_back(target);
    Seek(target);
  }
  // The total comes from the filtered list: A, B, A gives 2, the number of different targets that
  // can be tapped.
  _targetCount = static_cast<int>(sought.size());
  ShowFoundCount();
}

void HiddenObjectLevel::Seek(Ref<ObjectTappable> target) {
  FindLevel::Seek(target);
  const Ref<TargetObjectUI> card = Clone(_targetObjectUITemplate, _scrollContent);
  card->Show();
  _targetObjectUI.push_back(card);
}

// Each call uses up one card, whichever target was found, so call it once for each find.
Ref<TargetObjectUI> HiddenObjectLevel::TakeNextCard() {
  const Ref<TargetObjectUI> card = _targetObjectUI.at(_indexTarget++);
  UIExtensions::ScrollToCenter(_scrollRect, card);
  return card;
}

HintsByTargetId::HintsByTargetId(const Refs<ObjectTappable>& targets, std::vector<TextKey> keys)
    : _targets(targets), _keys(std::move(keys)) {
  std::set<int> ids;
  for (const Ref<ObjectTappable>& target : _targets) ids.insert(target->TargetObjectID());
  // An empty set has no lowest id to read.
  if (ids.empty()) return;
  _firstId = *ids.begin();
  // The set drops repeated ids, so a smaller size means a duplicate; the span from lowest to
  // highest shows a gap. Ids 1, 2 and 4 span 4 numbers but are only 3, so they are reported.
  if (ids.size() != _targets.size() || *ids.rbegin() - _firstId + 1 != std::ssize(ids)) {
    LogError("the ids of the {} targets are not {} to {}, each once", _targets.size(), _firstId,
             _firstId + std::ssize(_targets) - 1);
  }
  if (_keys.size() != _targets.size()) {
    LogError("{} hint keys for {} targets", _keys.size(), _targets.size());
  }
}

// With a lowest id of 1, the target with id 3 has the key at index 2. An id below the lowest wraps
// round to a huge index, so the one bounds check catches it too. The empty key is static because a
// reference to it is returned.
const TextKey& HintsByTargetId::Of(const ObjectTappable& target) const {
  static const TextKey kNone;
  const size_t index = static_cast<size_t>(target.TargetObjectID() - _firstId);
  return index < _keys.size() ? _keys[index] : kNone;
}

TextKey HintsByTargetId::OfAnyHidden() const {
  std::vector<Ref<ObjectTappable>> hidden;
  for (const Ref<ObjectTappable>& target : _targets) {
    if (!target->IsChecked()) hidden.push_back(target);
  }
  return hidden.empty() ? TextKey() : Of(*Random::Pick(hidden));
}

// The order is that of the target list, while the key is still looked up by id, so the two orders
// may differ.
TextKey HintsByTargetId::OfFirstHidden() const {
  const auto hidden = std::ranges::find_if(
      _targets, [](const Ref<ObjectTappable>& target) { return !target->IsChecked(); });
  return hidden == _targets.end() ? TextKey() : Of(**hidden);
}

// The path is laid in the parent's space, so the world point is converted first. From (0, 0) to a
// local end of (10, 4) with an arc of 3, the top is at (5, 7): halfway across, and 3 over the
// higher end.
Tween FindLevel::FlyOver(Ref<Node> thing, Vec2 to, float arc) {
  constexpr float kFlight = 0.5f;
  const Vec2 from = thing->LocalPosition();
  const Vec2 end = thing->Parent()->WorldToLocal(to);
  const Vec2 top{(from.x + end.x) / 2, std::max(from.y, end.y) + arc};
  return FollowLocalPath(thing, {top, end}, kFlight, PathShape::Smooth).SetEase(Ease::Linear);
}

Tween FindLevel::FlyToPile(Ref<Image> picture, Ref<Object> container, const ObjectTappable& target,
                           Vec2 pile, float big, float arc) {
  const Ref<Image> flying = Clone(picture, container);
  flying->SetName(target.Name());
  flying->SetPosition(target.TargetRect()->Position());
  flying->SetRotation(0);
  flying->SetSprite(target.TargetSprite());
  flying->Show();
  flying->SetScale(1);
  // The size is read only after the target's sprite is set and the copy has taken its native size;
  // earlier it would be that of `picture`, and `big` would be compared with the wrong one.
  flying->SetNativeSize();
  const Vec2 size = flying->Size();
  const Tween flight = Sequence().Append(arc > 0 ? FlyOver(flying, pile, arc)
                                                 : Move(flying, pile, 0.5f).SetEase(Ease::Linear));
  // The shrinking is joined to the flight and lasts the same half second, so both end together at
  // the pile.
  if (size.x >= big || size.y >= big)
    flight.Join(ScaleTo(flying, 0.4f, 0.5f).SetEase(Ease::Linear));
  return flight;
}

void TouchHints::Add(Ref<TouchableObject> thing, TextKey key) {
  // Next dereferences each entry without a check, so nothing empty may enter the list.
  if (!thing) {
    LogError("a hint {} is about nothing", key.Name());
    return;
  }
  _entries.emplace_back(thing, std::move(key));
}

TextKey TouchHints::Next() const {
  for (const auto& [thing, key] : _entries) {
    if (thing->Interactable() && thing->IsActiveInHierarchy()) return key;
  }
  return {};
}

std::string WithoutTappableMarker(std::string_view name) {
  constexpr std::string_view kMarker = "[tappable]";
  std::string rest(name);
  // The marker is looked for in a lower-case copy and cut from the original, which keeps the case
  // of the rest. This relies on ToLower leaving each character at its index. The loop goes on
  // until no marker is left.
  for (size_t at; (at = ToLower(rest).find(kMarker)) != rest.npos;) rest.erase(at, kMarker.size());
  return rest;
}

// "Red Sock[Tappable]" becomes "red_sock". A space beside the marker is not trimmed, and becomes
// an underscore too.
std::string SnakeCaseStep(std::string_view name) {
  std::string step = ToLower(WithoutTappableMarker(name));
  std::ranges::replace(step, ' ', '_');
  return step;
}

}  // namespace quandrel
