/*
 * Plays each preset as a plain SDL rumble of one strength and length, on the first device that can
 * rumble. Play and PlayLoop both go through Start, which records the request in the shared State
 * before it looks for a device, so LastPlayed and IsLooping also work without one.
 */
#include "platform/haptics.h"

#include <SDL.h>

namespace quandrel {
namespace {

struct State {
  SDL_Haptic* device = nullptr;
  std::optional<HapticPreset> lastPlayed;
  bool enabled = true;
  bool looping = false;
};

State state;

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

Rumble RumbleOf(HapticPreset preset) {
  switch (preset) {
    case HapticPreset::Selection: return {0.3f, 20};
    case HapticPreset::Light: return {0.35f, 40};
    case HapticPreset::Soft: return {0.25f, 120};
    case HapticPreset::Medium: return {0.6f, 70};
    case HapticPreset::Rigid: return {1, 35};
    case HapticPreset::Heavy: return {1, 140};
    case HapticPreset::Success: return {0.55f, 200};
    case HapticPreset::Warning: return {0.75f, 280};
    case HapticPreset::Failure: return {1, 420};
  }
  return {};
}

void Start(HapticPreset preset, bool loop) {
  // While off, a request leaves no trace: LastPlayed keeps the earlier preset.
  if (!state.enabled) return;
  state.lastPlayed = preset;
  state.looping = loop;
  if (state.device == nullptr) return;
  const Rumble rumble = RumbleOf(preset);
  SDL_HapticRumblePlay(state.device, rumble.strength,
                       loop ? SDL_HAPTIC_INFINITY : rumble.milliseconds);
}

SDL_Haptic* OpenFirstDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  for (int index = 0; index < SDL_NumHaptics(); ++index) {
    SDL_Haptic* device = SDL_HapticOpen(index);
    if (device == nullptr) continue;
    // The subsystem stays initialised for the device returned here, and Close quits it; if no
    // device will do, it is quit below.
    if (SDL_HapticRumbleInit(device) == 0) return device;
    SDL_HapticClose(device);
  }
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  return nullptr;
}

}  // namespace

void Haptics::Play(HapticPreset preset) { Start(preset, false); }
void Haptics::PlayLoop(HapticPreset preset) { Start(preset, true); }

void Haptics::Stop() {
  state.looping = false;
  if (state.device != nullptr) SDL_HapticRumbleStop(state.device);
}

void Haptics::SetEnabled(bool enabled) {
  if (!enabled) Stop();
  state.enabled = enabled;
}

bool Haptics::Enabled() { return state.enabled; }
std::optional<HapticPreset> Haptics::LastPlayed() { return state.lastPlayed; }
bool Haptics::IsLooping() { return state.looping; }

void Haptics::Open(bool useDevice) { state = {.device = useDevice ? OpenFirstDevice() : nullptr}; }

void Haptics::Close() {
  // When SDL's haptics shut down, SDL closes the devices itself, so after that the handle is stale
  // and must not be closed again.
  if (state.device != nullptr && SDL_WasInit(SDL_INIT_HAPTIC) != 0) {
    SDL_HapticClose(state.device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  state = State{};
}

}  // namespace quandrel
