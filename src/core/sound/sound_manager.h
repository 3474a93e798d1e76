#pragma once

#include "core/sound/bgm_dictionary.h"
#include "core/sound/sfx.h"
#include "engine/scene/singleton.h"

namespace quandrel {

// Plays the game's effects and music. The piece <SoundSystem/> places it; where there is none,
// these operations play nothing.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr std::string_view INSERT_KEY = "_number_", SOUND_SFX = "sfx", SOUND_BGM = "bgm";
  // What the settings store: a gain less one.
  static constexpr float kMusicOn = -0.43765867f, kSoundOn = 0, kOff = -1;

  // A loop ignores the delay and the callback.
  static SfxHandle PlaySfx(Sound clip, bool isLoop = false, float delay = 0,
                           SoundCallback onComplete = {});
  // Wherever it is playing, whoever started it.
  static void StopSfx(Sound clip);

  // Neither restarts a tune that is playing.
  static void PlayBGM(Music theme);
  static void PlayBgm(Sound clip);

  // With no button sound the callback is never called.
  static void PlayButtonSound(SoundCallback onComplete = {});
  static void PlayLevelCompleted() { PlayCommon(&SoundManager::_levelCompleted); }
  static void PlayLevelLose() { PlayCommon(&SoundManager::_levelLose); }
  static void PlayItemTapSfx() { PlayCommon(&SoundManager::_itemTap); }
  static void PlayCircleAnswerSfx() { PlayCommon(&SoundManager::_circleAnswer); }
  static void PlayPickItemSound() { PlayCommon(&SoundManager::_pickItemSound); }
  static void PlayCorrectItemSound() { PlayCommon(&SoundManager::_correctItemSound); }
  static void PlayWrongItemSound() { PlayCommon(&SoundManager::_wrongItemSound); }

  static void SetBgm(float value);
  static void SetSfx(float value);
  static float GetBgm();
  static float GetSfx();

  static void Pause(bool isPause);

 protected:
  void OnStart() override;

 private:
  static void PlayCommon(Sound SoundManager::* clip, SoundCallback onComplete = {});
  Ref<Sfx> TakeFreePlayer();

  OPTIONAL_FIELD(Ref<Sfx>, _sfxTemplate);
  OPTIONAL_FIELD(Ref<BGMDictionarySO>, _bgmData);
  OPTIONAL_FIELD(Sound, _buttonSound);
  OPTIONAL_FIELD(Sound, _circleAnswer);
  OPTIONAL_FIELD(Sound, _itemTap);
  OPTIONAL_FIELD(Sound, _levelCompleted);
  OPTIONAL_FIELD(Sound, _levelLose);
  OPTIONAL_FIELD(Sound, _pickItemSound);
  OPTIONAL_FIELD(Sound, _correctItemSound);
  OPTIONAL_FIELD(Sound, _wrongItemSound);

  Refs<Sfx> _sfxList;
};

}  // namespace quandrel
