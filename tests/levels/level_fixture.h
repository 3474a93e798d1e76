#pragma once

#include <algorithm>
#include <optional>
#include <set>

#include "core/game_data_manager.h"
#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "core/open_level.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "playtest/level/level_run.h"
#include "playtest/walkthrough/interpreter.h"
#include "shell/localization/localize_text.h"
#include "support/engine_test.h"

namespace quandrel::playtest {

// The key of the hint that the level shows when asked now, which is then put away; empty if none
// shows.
inline std::string TakeHint(Session& session) {
  GameplayManager::Instance()->Level()->ShowHint();
  const Ref<Object> popup = Engine::Canvas().Find("popupHint");
  if (!popup->IsActiveInHierarchy()) return "";
  const std::string key = popup->Find("hintOnlyText")->Get<LocalizeText>()->Key().Name();
  Interpreter(session).Play(
      ParseScript("wait 1\ntap textHintContinueBtn\nwait-until hidden popupHint", "hint.play"));
  return key;
}

// One level, open in the real game and played by walkthrough lines.
template <int kLevelId>
class LevelFixture : public testing::Test {
 protected:
  void Play(std::string_view walkthrough) {
    Interpreter(session).Play(ParseScript(walkthrough, "test.play"));
  }

  // The keys of all the texts that the hint button could show now.
  std::set<std::string> PossibleHints() {
    const auto hint = Engine::Canvas().Find("popupHint/hintOnlyText")->Get<LocalizeText>();
    std::set<std::string> keys;
    for (int draw = 0; draw < 300; ++draw) {
      GameplayManager::Instance()->Level()->ShowHint();
      keys.emplace(hint->Key().Name());
    }
    Play("wait 1\ntap textHintContinueBtn\nwait 1");
    return keys;
  }

  // Enters the level again as Replay does, and waits until its new script has started.
  [[nodiscard]] bool EnterAsReplay() {
    GameDataManager::Instance()->Replay = true;
    return EnterAgain();
  }

  // Enters the level again marked as a scare, for this test only: it waits behind the warning.
  [[nodiscard]] bool EnterBehindAWarning() {
    scareMark.emplace(const_cast<LevelData&>(*GameDataManager::Instance()->CurrentLevelData));
    return EnterAgain();
  }

  [[nodiscard]] bool EnterAgain() {
    const Ref<LevelHandlerBase> first = GameplayManager::Instance()->Level();
    OpenLevel(kLevelId);
    return session.WaitUntil(
        [&] {
          const Ref<GameplayManager> now = GameplayManager::Instance();
          return now && now->Level() && now->Level() != first;
        },
        10);
  }

  // Whether some source in the scene is playing that sound now.
  static bool Playing(std::string_view sound) {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [&](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find(sound);
    });
  }

  struct ScareMark {
    explicit ScareMark(LevelData& marked) : data(marked) { data.HaveJumpScare = true; }
    ~ScareMark() { data.HaveJumpScare = false; }
    ScareMark(const ScareMark&) = delete;
    ScareMark& operator=(const ScareMark&) = delete;
    LevelData& data;
  };

  ErrorTrap errors;
  Session session{{}};
  LevelRun run{session, kLevelId};
  std::optional<ScareMark> scareMark;
};

}  // namespace quandrel::playtest
