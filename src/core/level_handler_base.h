#pragma once

#include "core/level_analytics.h"
#include "core/level_data.h"
#include "engine/scene/component.h"

namespace quandrel {

class PopupHint;

// The script of a level, on the root of its template. It is won when its WaitForWin ends and lost
// when its WaitForLose does; the base then plays the ending and hands over to GameplayManager.
class LevelHandlerBase : public Component {
 public:
  virtual Routine WaitForWin() = 0;
  virtual Routine WaitForLose() = 0;
  virtual Routine ShowWinEffect() = 0;
  virtual Routine ShowLoseEffect() = 0;

  // Once, before play starts. Overrides of this and of StartLevel call the base first.
  virtual void Initialize();
  virtual void SetLose() {}
  // When play starts: after the warning, for a level with a jump scare.
  virtual void StartLevel();
  virtual void ShowHint() {}
  // Once in a player's life, on the first level of the order.
  virtual void ShowTutorial() {}
  // Makes WaitForWin end, for a skip.
  virtual void ForceWin() {}
  virtual void DropWrongTool() {}

  // While false, a cover keeps the pointer off the level.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return !_coverLayer || !_coverLayer->IsActiveSelf(); }
  // After this the level can be neither won nor lost by its own routines.
  void StopRoutines();

  void LogLevel(EventLog eventLog, FailType failType = FailType::None);
  void LogFinishAction(std::string_view currentStep, StepType stepType);

  bool HasData() const { return _data != nullptr; }
  const LevelData& Data() const;
  void SetData(const LevelData* data) { _data = data; }
  void SetRefPopupHint(Ref<PopupHint> popupHint) { _popupHint = popupHint; }
  Ref<Object> PopupHintParent() const;

 protected:
  Ref<PopupHint> _popupHint;
  // Made when it is first needed, unless the template brings its own.
  OPTIONAL_FIELD(Ref<Object>, _coverLayer);
  // Entered by a Replay button: the intro can be left out.
  bool replay = false;

 private:
  Routine WaitForWinAndProcess();
  Routine WaitForLoseAndProcess();
  Routine CloseForEnding();
  void MakeCover();

  const LevelData* _data = nullptr;
  bool _decided = false;
  RoutineHandle _winHandleRoutine;
  RoutineHandle _loseHandleRoutine;
};

}  // namespace quandrel
