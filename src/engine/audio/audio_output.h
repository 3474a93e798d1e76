#pragma once

#include <memory>

namespace quandrel {

// Makes the running Engine's audio sources heard. With no sound card it does nothing.
// Make it after the Engine, and let it go first.
class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();

  // After each frame has been shown. The first call opens the sound card, so that the first frame
  // does not wait for it. While `appPaused`, everything is paused.
  void Update(bool appPaused = false);

 private:
  class Device;

  std::unique_ptr<Device> _device;
};

}  // namespace quandrel
