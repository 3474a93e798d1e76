// She tidies her messy flat before the guests come: a cobweb, the window, the muddy floor. Then
// she mends the front door that somebody broke, paints it, and somebody knocks.
#pragma once

#include "levels/kit/kit.h"
#include "levels/kit/makeover/makeover_level.h"
#include "levels/states/level004_tools.h"

namespace quandrel::level004 {

NAMED_ENUM(Level004State, WebClean, WaterSpray, FoamSpray, FoamBrush, DirtClean, DoorFix, DoorPaint,
           Hall);
NAMED_ENUM(DoorFixSubState, None, Pliers, Chainsaw, Grind, Glue, SandPaper, PeepHole);

class Level004 : public MakeoverLevel {
 public:
  void Initialize() override;
  void StartLevel() override;
  void ShowHint() override;
  void ForceWin() override;
  void SetLose() override;
  // A wrong tool at the door: crossed at home, and she names the right one. A second one let go
  // while the first is still being answered is the same mistake and costs nothing more.
  void DropWrongTool() override;

  OPERATION(AskForMore) { Say(_dialog, "lv4_say_more", 3); }

  // What the zoom into the door is made of: the stage's own shape, whatever the window's.
  static float DoorZoom(float railWidth, float doorWidth);

 private:
  std::string GetStepName() const override;

  Routine Story();
  // Logs the step under way, thumbs it up, and goes on to the next while the thumb shows.
  Routine SwitchState(Level004State next);
  Routine SwitchSubState(DoorFixSubState next);
  void Remark();

  // The clean-up, in level004_cleaning.cpp.
  Routine CleanUp();
  Routine Clean(Ref<DragToEditTool> tool, Ref<EditableImage> mess);
  Routine WashTheGlass();
  void LayFoamFor(Ref<FoamManager> manager, int amount);
  Routine SweepAwayTheLitter();
  Routine ShowTheDragOnce(Ref<MakeoverDraggable> tool);

  // The door, in level004_door.cpp.
  Routine FixTheDoor();
  Routine ZoomIntoDoor();
  Routine Mend(Ref<DragToEditTool> tool, Ref<RevealableImage> hole, Ref<Node> previousHole,
               DoorFixSubState next);
  void Light(Ref<MakeoverDraggable> tool);
  std::vector<Ref<MakeoverDraggable>> DoorTools() const;
  Ref<MakeoverDraggable> DoorToolFor(DoorFixSubState step) const;
  void CrossOut(Ref<MakeoverDraggable> tool);
  Routine PausePicks();
  void ThrobTheLastHeart();
  Routine PaintTheDoor();

  // The ending, in level004_hall.cpp.
  Routine Hall();
  void Knock();
  Routine RoomTo(float scale, Vec2 position);
  void Dim(int loops, float alpha, float seconds, bool withSound);

  // The clean-up
  FIELD(Ref<Level004_Holder>, _draggableObject);
  FIELD(Ref<DragToEditTool>, _featherDuster);
  FIELD(Ref<DragToEditTool>, _sprayFaucet);
  FIELD(Ref<FoamSprayer>, _glassCleaner);
  FIELD(Ref<Level004_GlassBrush>, _glassBrush);
  FIELD(Ref<DragToEditTool>, _mop);
  FIELD(Ref<ErasableImage>, _erasableWeb);
  FIELD(Ref<RevealableImage>, _revealableWet);
  FIELD(Ref<ErasableImage>, _erasableDirt);
  FIELD(Ref<Object>, _litter);
  FIELD(Ref<Object>, _dragTip);
  FIELD(Ref<FoamManager>, _foamSprayManager);
  FIELD(Ref<FoamManager>, _brushManager);
  FIELD(Ref<Object>, _cleanGlass);

  // The door
  FIELD(Ref<Object>, _smallRoomRect);
  FIELD(Ref<Image>, _roomPicture);
  FIELD(Ref<Object>, _smallDirtyDoor);
  FIELD(Ref<Object>, _smallBrokenHole);
  FIELD(Ref<Object>, _smallGluedHole);
  FIELD(Ref<Object>, _bigDirtyDoor);
  FIELD(Ref<Level004_Pliers>, _pliers);
  FIELD(Refs<Object>, _screws);
  FIELD(Ref<Object>, _bigHole);
  FIELD(Ref<DragToEditTool>, _chainsaw);
  FIELD(Ref<DragToEditTool>, _grind);
  FIELD(Ref<DragToEditTool>, _glue);
  FIELD(Ref<DragToEditTool>, _sandpaper);
  FIELD(Ref<RevealableImage>, _chainsawHole);
  FIELD(Ref<RevealableImage>, _grindHole);
  FIELD(Ref<RevealableImage>, _glueHole);
  FIELD(Ref<RevealableImage>, _sandpaperHole);
  FIELD(Ref<DragAndDropTool>, _peepHole);
  FIELD(Ref<Object>, _wrongCross);
  FIELD(Ref<Image>, _peepHoleImg);
  FIELD(float, _railWidth, 176);
  FIELD(float, _doorWidth, 280);
  FIELD(Vec2, _holeInRoom);  // where the hole is in the room, unzoomed
  FIELD(Ref<Object>, _leftRail);
  FIELD(Ref<Object>, _rightRail);
  FIELD(Ref<Object>, _heartBox);
  FIELD(Ref<Object>, _paintBucketRect);
  FIELD(Ref<DragToEditTool>, _paintBrush);
  FIELD(Ref<RevealableImage>, _cleanDoor);

  // The hall
  FIELD(Refs<Object>, _knockList);
  FIELD(Ref<SkeletalUIAnimationController>, _ghostRect);
  FIELD(Ref<Object>, _ghostWebImg);  // the cobweb he brought
  FIELD(Ref<Object>, _hallObj);
  FIELD(Ref<Image>, _hallShadowImg);
  FIELD(Vec2, _peepholeInRoom);

  FIELD(Sprite, _doorFixHintImg);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<SkeletalUIAnimationController>, _woman);
  FIELD(Ref<LevelDialog>, _dialog);
  FIELD(Ref<LevelDialog>, _ghostDialog);
  FIELD(Sound, _sweepSound);
  FIELD(Sound, _slamDoorSound);
  FIELD(Sound, _electricSound);
  FIELD(Sound, _jumpScareSound);

  Level004State _state = Level004State::WebClean;
  DoorFixSubState _subState = DoorFixSubState::None;
  bool _doorMended = false;  // the peephole is in: what is left of the door fix is its own step
  RoutineHandle _story;
  bool _picksPaused = false;
  Ref<MakeoverDraggable> _wrongTool;  // the one just let go, until the level has answered it
  Tween _crossPop;
  Tween _lastHeartBeat;
  Vec2 _bucketStart;
};

}  // namespace quandrel::level004
