/*
 * Plays effects through a pool of Sfx players and music through the Bgm instance. An effect takes
 * a hidden player or a new clone, and is free again once hidden; the SfxHandle returned controls
 * that one sound. Volume settings go to both the mixer and the preferences.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "core/sound/bgm.h"
#include "engine/content/template.h"
#include "platform/preferences.h"

namespace quandrel {
namespace {

// A stored 0 gives gain 1 and 0 dB, and kMusicOn gives about 0.562 and -5 dB. kOff would give gain
// 0, which has no logarithm, so the clamp makes it 0.0001, or -80 dB.
void SetLevel(AudioGroup group, std::string_view key, float value) {
  AudioMixer::SetDecibels(group, 20 * std::log10(std::clamp(value + 1, 0.0001f, 1.f)));
  Preferences::SetFloat(key, value);
  Preferences::Save();
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::OnStart() {
  SetBgm(Preferences::GetFloat(SOUND_BGM, kMusicOn));
  SetSfx(Preferences::GetFloat(SOUND_SFX, kSoundOn));
}

SfxHandle SoundManager::PlaySfx(Sound clip, bool isLoop, float delay, SoundCallback onComplete) {
  const Ref<Sfx> player = Instance() ? Instance()->TakeFreePlayer() : nullptr;
  if (!player) return {};
  // Made after the player is shown and before it plays, so the handle holds the deactivation count
  // of this use; the next hide ends it.
  const SfxHandle handle(*player);
  player->Play(clip, isLoop, delay, std::move(onComplete));
  return handle;
}

Ref<Sfx> SoundManager::TakeFreePlayer() {
  if (!_sfxTemplate || !IsActiveInHierarchy()) return nullptr;
  for (const Ref<Sfx>& player : _sfxList) {
    if (player->IsActiveSelf()) continue;
    player->Show();
    // The last sound may have been faded or turned down through its handle.
    player->audioSource->SetVolume(1);
    return player;
  }
  const Ref<Sfx> player = Clone(_sfxTemplate, this);
  player->SetName(fmt::format("{}{}{}", SOUND_SFX, INSERT_KEY, _sfxList.size()));
  return _sfxList.emplace_back(player);
}

void SoundManager::StopSfx(Sound clip) {
  if (!Instance()) return;
  for (const Ref<Sfx>& player : Instance()->_sfxList) {
    if (player && player->IsActiveSelf() && player->audioSource->Clip() == clip) player->Stop();
  }
}

void SoundManager::PlayBGM(Music theme) {
  if (!Instance() || !Instance()->_bgmData) return;
  // A mood with no tune leaves the current music playing.
  if (const Sound clip = Instance()->_bgmData->ClipOf(theme)) PlayBgm(clip);
}

void SoundManager::PlayBgm(Sound clip) {
  const Ref<Bgm> bgm = Bgm::Instance();
  if (!bgm) return;
  // The same tune is resumed rather than started again; a different or stopped one is played from
  // Play.
  bgm->IsPlaying() && bgm->IsPlayingClip(clip) ? bgm->Resume() : bgm->Play(clip);
}

void SoundManager::PlayButtonSound(SoundCallback onComplete) {
  PlayCommon(&SoundManager::_buttonSound, std::move(onComplete));
}

void SoundManager::PlayCommon(Sound SoundManager::* clip, SoundCallback onComplete) {
  // The member pointer is applied only when there is an instance to read it from.
  const Sound sound = Instance() ? *Instance().*clip : Sound();
  if (sound) PlaySfx(sound, false, 0, std::move(onComplete));
}

void SoundManager::SetBgm(float value) { SetLevel(AudioGroup::Bgm, SOUND_BGM, value); }
void SoundManager::SetSfx(float value) { SetLevel(AudioGroup::Sfx, SOUND_SFX, value); }
float SoundManager::GetBgm() { return Preferences::GetFloat(SOUND_BGM); }
float SoundManager::GetSfx() { return Preferences::GetFloat(SOUND_SFX); }

void SoundManager::Pause(bool isPause) {
  const auto apply = [isPause](BaseAudio& player) { isPause ? player.Pause() : player.Resume(); };
  if (const Ref<Bgm> bgm = Bgm::Instance()) apply(*bgm);
  if (!Instance()) return;
  for (const Ref<Sfx>& player : Instance()->_sfxList) apply(*player);
}

}  // namespace quandrel
