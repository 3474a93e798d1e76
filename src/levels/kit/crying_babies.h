// BabyRoomLevel: a room of crying babies, each calmed by being carried to someone or something
// that takes it. A place takes one baby, and only while its area shows. The babies are
// <CryingBaby>s, and a vacuum cleaner may do its rounds among them.
#pragma once

#include <string>
#include <vector>

#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"

namespace quandrel {

class CryingBaby : public Component {
 public:
  Ref<DraggableObject> Draggable() const { return draggable; }
  Ref<Object> Crying() const { return cry; }
  // Stops its crying and settles it, unmovable, on `seat`.
  void SettleOn(Ref<Node> seat);

 private:
  FIELD(Ref<Object>, cry);
  FIELD(Ref<Object>, smile);
  FIELD(Ref<DraggableObject>, draggable);
};

struct BabyPlace {
  FIELD(std::string, name);  // of its hint key and its step
  FIELD(Ref<Area>, area);
  FIELD(Ref<Object>, container);  // where the baby sits
  OPTIONAL_FIELD(Ref<Object>, beforeContainBaby);
  OPTIONAL_FIELD(Ref<Object>, afterContainBaby);
  FIELD(Sound, sound);
  bool containBaby = false;
};

// It is won when every key of its to-do list is ticked off, and a skip shows no ending. A remote
// control switches the television on.
class BabyRoomLevel : public Level {
 public:
  // Sets the objective and starts the babies and the remote.
  void Initialize() override;
  void ForceWin() override { _forceWin = true; }
  Routine WaitForWin() override;
  Routine ShowWinEffect() override;

 protected:
  // `hintPrefix` and each of `steps` make a hint key of the to-do list. A place's name is one of
  // them, and so its baby ticks it off.
  BabyRoomLevel(std::string hintPrefix, std::initializer_list<const char*> steps,
                StepType placeStep);

  Routine WaitForDragBaby(Ref<CryingBaby> baby, size_t place);
  Routine WaitForRemote();
  // Drives the vacuum cleaner from stop to stop, round and round.
  Routine VacuumMove();

  void PlayBabyLaugh();
  void TryRemoveHint(const std::string& key);
  void OnDeactivate() override { sounds.StopAll(); }

  FIELD(Refs<CryingBaby>, babies);
  FIELD(std::vector<BabyPlace>, targets);
  FIELD(Ref<Object>, babiesContainer);
  FIELD(Ref<Object>, vacuum);
  FIELD(Refs<Object>, vacuumTargets);
  FIELD(Sound, babiesCry);
  FIELD(std::vector<Sound>, babyLaughSounds);
  FIELD(Ref<TouchableObject>, remote);
  FIELD(Ref<Object>, tvOn);
  FIELD(Ref<Object>, tvOff);
  FIELD(Sound, remoteSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  ToDoList<std::string> hintKeys;
  LevelSounds sounds;

 private:
  // Lifts each held baby above the others, lays it back among them if it is let go anywhere
  // but a place, and starts one watcher for each baby and place. Then they all cry.
  void WatchBabies();

  static constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

  std::string _hintPrefix;
  StepType _placeStep;
  Tween _vacuumRounds;
};

}  // namespace quandrel
