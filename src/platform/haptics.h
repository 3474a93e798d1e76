#pragma once

#include <optional>

namespace quandrel {

enum class HapticPreset { Selection, Light, Soft, Medium, Rigid, Heavy, Success, Warning, Failure };

// Vibration, on a device that has it. Main thread only.
class Haptics {
 public:
  // Replaces whatever is playing.
  static void Play(HapticPreset preset);
  // Vibrates at the preset's strength until Stop.
  static void PlayLoop(HapticPreset preset = HapticPreset::Medium);
  static void Stop();

  // On at first. While off, nothing plays.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  static std::optional<HapticPreset> LastPlayed();
  static bool IsLooping();

 private:
  friend class Platform;
  static void Open(bool useDevice);
  static void Close();
};

}  // namespace quandrel
