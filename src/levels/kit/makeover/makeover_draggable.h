#pragma once

#include "components/skeletal/skeletal_animator.h"
#include "core/level_handler_base.h"
#include "core/sound/sound_manager.h"
#include "engine/input/pointer.h"
#include "engine/particles/particle_effect.h"

namespace quandrel {

// A tool that jumps to the finger and goes home when let go. A step arms it and waits for
// `Finished`; let go while it is not armed, it is the level's wrong tool.
class MakeoverDraggable : public Component, public DragHandler {
 public:
  auto Finished() const {
    return Until([self = Ref<const MakeoverDraggable>(this)] { return !self->correctTool; });
  }

  void OnBeginDrag(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnEndDrag(const PointerEvent& event) final;

  FIELD(Ref<Object>, Eraser);  // the working tip
  bool correctTool = false;
  // Let go while not armed, just before the level hears of it.
  Event<> droppedWrong;

 protected:
  void OnLoaded() override;
  void OnDeactivate() override { LetGo(); }

  // For each move, and for the release, while it is armed.
  virtual void OnCarry() {}
  virtual void OnRelease() { GoHome(); }

  // Ends the drag where the tool is; the rest of the gesture is ignored.
  void LetGo();
  void GoHome();
  // Carries the tool, turned as it is, until its tip is on that world point.
  Tween MoveTipTo(Vec2 point, float seconds);

  Ref<LevelHandlerBase> _level;
  Vec2 startPos;

 private:
  bool IsHeldBy(const PointerEvent& event) const;
  Ref<Node> Visual();

  FIELD(float, rotateAngle);
  FIELD(Vec2, _offset);  // world units from the pointer
  // With one of these, the tool itself stays and this is shown and dragged instead.
  OPTIONAL_FIELD(Ref<Object>, makeupTool);
  FIELD(bool, _hasContinuousVibration);
  // All three run while the tool is held.
  OPTIONAL_FIELD(Sound, _sfx);
  OPTIONAL_FIELD(Ref<SkeletalAnimator>, _skeletalAnimator);
  OPTIONAL_FIELD(Ref<ParticleEffect>, _heldEffect);

  // One at a time, or a second finger could drop a tool in the middle of the first's answer.
  static inline Ref<MakeoverDraggable> _inHand;
  int _finger = 0;
  Sorting _homeSorting;
  SfxHandle _heldSound;
};

}  // namespace quandrel
