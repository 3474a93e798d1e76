#pragma once

#include "components/object_tappable.h"
#include "components/target_object_ui.h"
#include "engine/ui/scroll_view.h"
#include "levels/kit/level.h"

namespace quandrel {

// A level that is won by finding things, each of which fills the next card of a strip. Its template
// holds a <FoundStrip/>.
class HiddenObjectLevel : public Level {
 public:
  Routine WaitForWin() override;
  void ForceWin() override { _foundTargetCount = _targetCount; }

 protected:
  // Gives the target an empty card, and calls OnTargetObjFound when it is tapped, unless the level
  // has been skipped by then.
  void Seek(Ref<ObjectTappable> target);
  virtual void OnTargetObjFound(Ref<ObjectTappable> target) = 0;

  // The first card that is still empty, for the caller to fill. The strip scrolls to it.
  Ref<TargetObjectUI> TakeNextCard();
  bool AllFound() const { return _foundTargetCount >= _targetCount; }
  void ShowFoundCount() { ShowProgress(_foundTargetCount, _targetCount); }

  FIELD(int, _targetCount);
  int _foundTargetCount = 0;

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
