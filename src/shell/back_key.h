#pragma once

#include "engine/ui/button.h"

namespace quandrel {

// Escape on a desktop, as Back on a phone: it presses the topmost popup's way out or, with no popup
// open, the screen's back button. Where there is neither, it does nothing.
class BackKey {
 public:
  // The screen's own back button. Of those named, the last that is shown and alive answers.
  static void Answer(Ref<Button> backButton);
  // Once a frame, after the frame: Escape, unless a text box took it to give up the keyboard.
  static void Poll();
  // What the key does. False when it found nothing to press.
  static bool Press();
};

}  // namespace quandrel
