// FindLevel: a level won by tapping each of its targets once, with a hint at one still hidden.
// HiddenObjectLevel: the same, with a strip of cards that its finds fill.
// TouchHints: a hint at the first thing on a list that can still be touched.
#pragma once

#include "components/object_tappable.h"
#include "components/target_object_ui.h"
#include "components/touchable_object.h"
#include "engine/render/image.h"
#include "engine/ui/scroll_view.h"
#include "levels/kit/level.h"
#include "shell/localization/text_key.h"

namespace quandrel {

// The hint keys of a level's targets, in the order of their ids. Templates number their targets
// from 0 or from 1, so the first key belongs to the lowest id, whichever it is.
class HintsByTargetId {
 public:
  HintsByTargetId() = default;
  // Logs an error unless the ids run on without a gap and there is a key for each.
  HintsByTargetId(const Refs<ObjectTappable>& targets, std::vector<TextKey> keys);

  const TextKey& Of(const ObjectTappable& target) const;
  // The key of a target not yet found, at random; empty when none is left.
  TextKey OfAnyHidden() const;
  // The key of the first target not yet found, in the order they were given; empty when none is.
  TextKey OfFirstHidden() const;

 private:
  Refs<ObjectTappable> _targets;
  std::vector<TextKey> _keys;
  int _firstId = 0;
};

// For a find level whose hiding places open first: each place and each find is listed with its
// hint, in the order that they are to be hinted at. What is hidden, put away or done with (not
// shown, or no longer interactable) is passed over, so a hint never names a find already made.
class TouchHints {
 public:
  void Add(Ref<TouchableObject> thing, TextKey key);
  // The key of the first thing still to touch; empty when none is left.
  TextKey Next() const;

 private:
  std::vector<std::pair<Ref<TouchableObject>, TextKey>> _entries;
};

// A level that is won by finding things: tapping each of its targets once.
class FindLevel : public Level {
 public:
  Routine WaitForWin() override;
  void ForceWin() override { _foundTargetCount = _targetCount; }

 protected:
  // Calls OnTargetObjFound when the target is tapped, unless the level has been skipped by then.
  virtual void Seek(Ref<ObjectTappable> target);
  // Seeks each of the targets, counts them, and shows the count; their hint keys are in the order
  // of their ids, for `_hints`. Logs an error unless they are all the level's targets, each once,
  // as the count could otherwise never reach its total, or reach it early.
  void SeekAll(const Refs<ObjectTappable>& targets, std::vector<TextKey> hintKeys);
  // Seeks each of the targets once and counts them: one listed twice would be found only once, and
  // the search would never end. Shows the count.
  void SeekEachOnce(const Refs<ObjectTappable>& targets);
  virtual void OnTargetObjFound(Ref<ObjectTappable> target) = 0;

  // Flies a copy of `picture` with the target's picture from where the target lies to `pile`, in
  // `container`, and leaves it there, as a find goes into a crate. A picture of `big` units or more
  // on either side shrinks to 0.4 on the way. With an `arc`, it flies that high over the higher
  // end, so that it passes over what stands between rather than through it.
  Tween FlyToPile(Ref<Image> picture, Ref<Object> container, const ObjectTappable& target,
                  Vec2 pile, float big, float arc = 0);
  // Moves the thing to `to` (in world units) in half a second, along an arc `arc` high (in its
  // parent's units) over the higher end.
  Tween FlyOver(Ref<Node> thing, Vec2 to, float arc);

  bool AllFound() const { return _foundTargetCount >= _targetCount; }
  void ShowFoundCount() { ShowProgress(_foundTargetCount, _targetCount); }

  FIELD(int, _targetCount);
  int _foundTargetCount = 0;
  HintsByTargetId _hints;
};

// A find level whose finds fill the cards of a strip, one after another. Its template holds a
// <FoundStrip/>.
class HiddenObjectLevel : public FindLevel {
 protected:
  // Gives the target an empty card too.
  void Seek(Ref<ObjectTappable> target) override;

  // The first card that is still empty, for the caller to fill. The strip scrolls to it.
  Ref<TargetObjectUI> TakeNextCard();

 private:
  FIELD(Ref<ScrollView>, _scrollRect);
  FIELD(Ref<Object>, _scrollContent);
  FIELD(Ref<TargetObjectUI>, _targetObjectUITemplate);

  Refs<TargetObjectUI> _targetObjectUI;
  size_t _indexTarget = 0;
};

// A target's name without the marker "[Tappable]", in any letter case.
std::string WithoutTappableMarker(std::string_view name);
// The same in lower case, with underscores for spaces.
std::string SnakeCaseStep(std::string_view name);

}  // namespace quandrel
