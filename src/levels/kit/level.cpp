/*
 * Gives a level its default course. WaitForWin and WaitForLose each wait on a flag that the
 * level's story sets, and the effects after them last one frame unless overridden. The clock and
 * the objective belong to the GameplayManager, so progress, intros and the low-time warning all go
 * through it. The free functions put localized lines into a speech bubble.
 */
#include "levels/kit/level.h"

#include "components/level_dialog.h"
#include "core/gameplay_manager.h"
#include "shell/localization/localize_text.h"
#include "shell/popups/popup_hint.h"

namespace quandrel {

Routine Level::WaitForWin() {
  co_await Until([this] { return _win; });
}

Routine Level::WaitForLose() {
  co_await Until([this] { return _lose; });
}

Routine Level::ShowWinEffect() { co_await NextFrame(); }

Routine Level::ShowLoseEffect() { co_await NextFrame(); }

void Level::ShowHintText(std::string_view key) {
  if (key.empty()) return;
  _popupHint->Init(key);
  _popupHint->Show();
}

void Level::ShowProgress(int done, int total) {
  GameplayManager::Instance()->ObjectiveLocalizeText()->UpdateParam(done, total);
}

Routine Level::WarnWhenTimeRunsLow(int secondsLeft, std::function<bool()> settled,
                                   std::function<void()> warn) {
  const auto decided = [this, &settled] {
    return HasResult() || GameplayManager::Instance()->State == GameState::END || settled();
  };
  // The clock reads 0 until it has been started.
  co_await Until([&] {
    // With 10 seconds as the limit, a reading of 10 ends the wait but 0 does not, or the warning
    // would come before the clock starts.
    const int left = GameplayManager::Instance()->RemainingTime();
    return decided() || (left > 0 && left <= secondsLeft);
  });
  // The wait also ends when the level is decided, so that is asked again before warning.
  if (!decided()) warn();
}

void Level::PauseBehindPopups() {
  // The manager runs this, as a paused level could not wake itself.
  // It wakes only when that changes, so that it has no still screen drawn again.
  GameplayManager::Instance()->StartRoutine([level = Ref(this)]() -> Routine {
    const auto behind = [&] {
      return PopupSortingOrder::AnyShown() && !level->_win && !level->_lose;
    };
    while (level) {
      const bool paused = behind();
      level->SetPaused(paused);
      // `level` is tested first, because behind() reads through it and the manager's routine can
      // outlive the level.
      co_await Until([&] { return !level || behind() != paused; });
    }
  });
}

// ResumeAfterIntro undoes this step by step, so a change to one needs its match in the other.
void Level::HoldForIntro() {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  game->StopCountDown();
  game->HideCountDownUI();
  game->ObjectiveLocalizeText()->Hide();
  SetInteractable(false);
}

void Level::ResumeAfterIntro() {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  game->StartCountDown();
  game->ShowCountDownUI();
  game->ObjectiveLocalizeText()->SetLanguageId(Data().ObjectiveLocalizeKey);
  SetInteractable(true);
}

void Say(Ref<LevelDialog> dialog, std::string_view key, float seconds) {
  dialog->ShowDialog(Localized(key), seconds);
}

void SayUntilNext(Ref<LevelDialog> dialog, std::string_view key) {
  dialog->ShowUntilReplaced(Localized(key));
}

void SayTyped(Ref<LevelDialog> dialog, std::string_view key, float typing) {
  const std::string line = Localized(key);
  dialog->ShowDialog(line, 30);
  // The typing runs over the same line that the bubble was given, and the linear ease keeps the
  // letters at an even pace.
  dialog->messageText->TypeText(line, typing).SetEase(Ease::Linear);
}

}  // namespace quandrel
