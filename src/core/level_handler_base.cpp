/*
 * Runs a level from its start to its verdict. Two routines wait side by side, one for the win and
 * one for the loss; the first to finish stops the other, closes the level to input, plays its
 * effect, logs the result and tells GameplayManager. The record must be set before StartLevel,
 * since each log entry reads its ID.
 */
#include "core/level_handler_base.h"

#include "core/game_data_manager.h"
#include "core/gameplay_manager.h"
#include "engine/render/touchpad.h"
#include "engine/screen.h"
#include "publisher_sdk/messages/z_level_log.h"
#include "services/game_service_manager.h"
#include "shell/popups/popup_hint.h"

namespace quandrel {
namespace {

// Over anything of the level's, and under the bars of the level scene.
constexpr Sorting kCoverSorting{SortingLayer::Interface, 900};

// Any event but Level_Complete counts as a fail, so LogLevel must keep Level_Start away from here.
publisher::LevelStatus StatusOf(EventLog event, bool finishedBefore) {
  using enum publisher::LevelStatus;
  if (event == EventLog::Level_Complete) return finishedBefore ? ReplayPass : Pass;
  return finishedBefore ? ReplayFail : Fail;
}

}  // namespace

const LevelData& LevelHandlerBase::Data() const {
  if (!_data) throw std::logic_error(Path() + " has no catalogue record");
  return *_data;
}

Ref<Object> LevelHandlerBase::PopupHintParent() const { return _popupHint->Parent(); }

void LevelHandlerBase::Initialize() {
  LogDebug("Level Initialize");
  // Reading the flag also clears it, so one press of Replay counts for one level entry only.
  replay = std::exchange(GameDataManager::Instance()->Replay, false);
}

void LevelHandlerBase::StartLevel() {
  StopRoutines();
  _decided = false;
  _winHandleRoutine = StartRoutine(WaitForWinAndProcess());
  // _decided is true here only if the win routine reached CloseForEnding within its own
  // StartRoutine call. Its Stop then came before there was a loss routine to stop, and starting
  // one now would let a loss follow the win.
  if (!_decided) _loseHandleRoutine = StartRoutine(WaitForLoseAndProcess());
  LogLevel(EventLog::Level_Start);

  const Ref<GameDataManager> store = GameDataManager::Instance();
  if (store->UserCurrentLevelOrder == 0 && !store->IsTutorialShown()) {
    ShowTutorial();
    store->SetTutorialShown();
  }
}

void LevelHandlerBase::StopRoutines() {
  _winHandleRoutine.Stop();
  _loseHandleRoutine.Stop();
}

Routine LevelHandlerBase::WaitForWinAndProcess() {
  co_await WaitForWin();
  // The ending takes at least 1.5 seconds, so the other wait is stopped first; otherwise a loss in
  // that time would call Lose() as well.
  _loseHandleRoutine.Stop();
  co_await CloseForEnding();
  co_await ShowWinEffect();
  co_await Seconds(1);
  // Logged before Win(), so that finishedBefore is read ahead of whatever Win() changes.
  LogLevel(EventLog::Level_Complete);
  GameplayManager::Instance()->Win();
}

Routine LevelHandlerBase::WaitForLoseAndProcess() {
  co_await WaitForLose();
  _winHandleRoutine.Stop();
  co_await CloseForEnding();
  co_await ShowLoseEffect();
  co_await Seconds(1);
  LogLevel(EventLog::Level_Fail, FailType::Wrong_Action);
  GameplayManager::Instance()->Lose();
}

Routine LevelHandlerBase::CloseForEnding() {
  // Set before the first wait, so that StartLevel can see it as soon as StartRoutine returns. The
  // countdown and buttons stop at once too, while the level itself takes input for half a second
  // more.
  _decided = true;
  GameplayManager::Instance()->StopCountdown();
  GameplayManager::Instance()->SetInteractButtons(false);
  co_await Seconds(0.5f);
  SetInteractable(false);
}

void LevelHandlerBase::SetInteractable(bool interactable) {
  // Even a first call with true makes the cover, and then hides it.
  if (!_coverLayer) MakeCover();
  _coverLayer->SetActive(!interactable);
}

void LevelHandlerBase::MakeCover() {
  _coverLayer = AddChild("coverLayer");
  _coverLayer->SetSize(kStageSize);
  _coverLayer->SetPosition({});
  _coverLayer->SetSorting(kCoverSorting);
  _coverLayer->Add<Touchpad>();
}

// Failing order 4, ID 17, for the first time after 30 seconds logs lv_4, id_17, the fail type and
// 30, then sends ZLevelLog level 5 with Fail and 30 seconds. A start sends zero seconds and has no
// duration parameter.
void LevelHandlerBase::LogLevel(EventLog eventLog, FailType failType) {
  const Ref<GameDataManager> store = GameDataManager::Instance();
  const int order = store->UserCurrentLevelOrder;
  EventParameters parameters{{"level_order", fmt::format("lv_{}", order)},
                             {"level_id", fmt::format("id_{}", Data().ID)}};
  publisher::LevelStatus status = publisher::LevelStatus::Start;
  int played = 0;
  if (eventLog != EventLog::Level_Start) {
    played = GameplayManager::Instance()->GetPlayedTime();
    if (eventLog == EventLog::Level_Fail)
      parameters.emplace_back("type", ToLower(NameOf(failType)));
    parameters.emplace_back("duration", played);
    const bool finishedBefore = store->IsLevelFinish(Data().ID);
    LogDebug("level {} has finished: {}", Data().ID, finishedBefore);
    status = StatusOf(eventLog, finishedBefore);
  }
  GameServiceManager::LogEvent(ToLower(NameOf(eventLog)), parameters);
  publisher::ZLevelLog(order + 1, "Normal", status, std::chrono::seconds(played)).Send();
}

void LevelHandlerBase::LogFinishAction(std::string_view currentStep, StepType stepType) {
  GameServiceManager::LogEvent("finish_action",
                               {{"level_id", fmt::format("id_{}", Data().ID)},
                                {"step", currentStep},
                                {"type", ToLower(NameOf(stepType))},
                                {"time", GameplayManager::Instance()->GetPlayedTime()}});
}

}  // namespace quandrel
