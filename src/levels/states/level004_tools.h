// The tools of the clean-up and of the door that the kit does not have.
#pragma once

#include "levels/kit/makeover/tools.h"

namespace quandrel::level004 {

// The one tray of the clean-up, at the side of the stage: it brings in each tool alone and takes it
// away once its job is done. It waits outside the stage as far as it comes in.
class Level004_Holder : public Component {
 public:
  // Shows that tool, and none of the others, and slides in.
  Tween Bring(Ref<MakeoverDraggable> tool);
  // Slides out; a tool snatched from it on the way costs nothing, as it is no longer touchable.
  Tween TakeAway();

 private:
  void OnCreate() override;

  FIELD(Refs<MakeoverDraggable>, _tools);
  Vec2 _startPos;
  Vec2 _showPos;
};

// Scrubs the foam off the glass: wherever it goes it wipes the blobs away and leaves a shine,
// until there are shines enough.
class Level004_GlassBrush : public GradualTool {
 public:
  void Init(Ref<FoamManager> shines, Ref<FoamManager> foam);

 private:
  void OnCarry() override;
  float Progress() const override { return _shines->Progress(); }

  FIELD(float, _wipeRadius, 0.6f);  // world units
  Ref<FoamManager> _shines;
  Ref<FoamManager> _foam;
};

// Let go over the broken hole, they pull its two screws out one after the other and come home.
class Level004_Pliers : public MakeoverDraggable {
 public:
  void Init(Ref<Node> targetRect, Refs<Object> screws);

 private:
  void OnRelease() override;
  Routine PullScrews();
  Routine Grip();

  FIELD(Sound, _gripSound);
  Ref<Node> _targetRect;
  Refs<Object> _screws;
};

}  // namespace quandrel::level004
