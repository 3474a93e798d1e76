/*
 * Keeps time for one sound and tells AudioMixer when it begins. PlayDelayed sets the position,
 * Tick moves it on, BeginIfDue makes a shared Playback once it reaches 0, and End writes into that
 * how it ended.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

namespace quandrel {

REGISTER_COMPONENT(AudioSource);

void AudioSource::SetClip(Sound clip) {
  if (std::exchange(_clip, clip) != clip) Stop();
}

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  if (!_clip || !IsActiveInHierarchy()) return;
  _playing = true;
  _held = false;
  // A delay of 2 seconds starts at -2.
  _position = -std::max(seconds, 0.f);
  _startFrame = Time::Frame();
  BeginIfDue();
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  _fade.reset();
}

void AudioSource::FadeTo(float volume, float seconds, float delay) {
  // The delay is negative elapsed time, during which the volume stays as it is.
  _fade = Fade{_volume, std::clamp(volume, 0.f, 1.f), seconds, -delay};
}

void AudioSource::Tick() {
  // Sound changes nothing on the screen, unless its end calls back.
  const bool wasPlaying = _playing;
  PlayOn();
  if (_playing == wasPlaying) HeldStill();
}

void AudioSource::PlayOn() {
  // Comes before the return below, so a fade goes on while the sound is held.
  if (_fade) AdvanceFade();
  // The starting frame's delta is time from before the start, so it is not counted.
  if (!_playing || _held || _startFrame == Time::Frame()) return;
  _position += Time::UnscaledDelta();
  BeginIfDue();
  if (!loop && _position >= _clip.Length()) End(Playback::State::Finished);
}

void AudioSource::AdvanceFade() {
  _fade->elapsed += Time::UnscaledDelta();
  if (_fade->elapsed >= _fade->seconds) {
    SetVolume(_fade->to);
  } else if (_fade->elapsed > 0) {
    _volume = std::lerp(_fade->from, _fade->to, _fade->elapsed / _fade->seconds);
  }
}

void AudioSource::BeginIfDue() {
  if (_playback || _position < 0) return;
  _playback = std::make_shared<Playback>(Playback{_clip, this});
  AudioMixer::Current().onStarted.Raise(_playback);
}

void AudioSource::End(Playback::State how) {
  _playing = false;
  if (const auto playback = std::exchange(_playback, nullptr)) playback->state = how;
}

}  // namespace quandrel
