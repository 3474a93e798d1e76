// What the desktop sends the window, as the scene hears it.
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/ui/text_input.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

// Writes the calls down in the order they come, so one string shows order, repeats and omissions.
class HearsTheApp : public Component {
 public:
  std::string heard;

 private:
  void OnAppPause(bool paused) override { heard += paused ? "pause " : "resume "; }
  void OnAppFocus(bool focused) override { heard += focused ? "focus " : "blur "; }
};

class WindowEvents : public EngineTest {
 protected:
  // The window member is built before this body runs, so what its opening put in the queue is
  // dropped as well.
  WindowEvents() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // Sets the screen size again after each pump, because the expected touch positions are worked
  // out for 540 by 960.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    window.PumpEvents();
    Screen::SetSize({540, 960});  // the window itself is tiny
  }

  // At fractions of the window, from its top left.
  void Finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
    Send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    Step();
  }

  static std::string Touches() {
    std::string text;
    for (const Touch& touch : Input::Touches())
      text += fmt::format("{}:{},{} ", touch.finger, touch.position.x, touch.position.y);
    return text;
  }

  Window window{{.offscreen = true}};
};

TEST_F(WindowEvents, AFingerKeepsTheLowestNumberThatWasFree) {
  Finger(SDL_FINGERDOWN, 70, 0.25f, 0.25f);
  Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f);
  // SDL measures y from the top and the game from the bottom: 0.25 across is 135 of 540, and 0.25
  // down is 720 of 960.
  EXPECT_EQ(Touches(), "0:135,720 1:270,480 ");
  Finger(SDL_FINGERUP, 70, 0.25f, 0.25f);
  Finger(SDL_FINGERMOTION, 71, 0.75f, 0.5f);
  Finger(SDL_FINGERDOWN, 72, 0, 1);
  // Finger 71 keeps number 1 after 70 has left, and 72 takes the freed 0. The list is in order of
  // arrival, not of number.
  EXPECT_EQ(Touches(), "1:405,480 0:0,0 ");
}

TEST_F(WindowEvents, TypingFasterThanTheFramesKeepsEveryStrokeInOrder) {
  Load(R"(<Touchpad name="box" with="TextInput" multiline="true" size="400">
            <Label name="typedText"/>
          </Touchpad>)");
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
  Send({.text = {.type = SDL_TEXTINPUT, .text = "abñc"}});
  // No frame runs between these events. The two strokes must remove "c" and the whole "ñ" before
  // the new line and the "d" arrive; handling all text first and keys afterwards would give
  // another result.
  for (const SDL_Keycode key : {SDLK_BACKSPACE, SDLK_BACKSPACE, SDLK_RETURN})
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
  Send({.text = {.type = SDL_TEXTINPUT, .text = "d"}});
  Step(4);
  EXPECT_EQ(Find<TextInput>("box")->Text(), "ab\nd");
}

TEST_F(WindowEvents, FocusMinimisingAndClosingReachTheGame) {
  const Ref<HearsTheApp> listener = Engine::Canvas().AddChild("listener")->Add<HearsTheApp>();
  for (const Uint8 change :
       {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN,
        SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    Send({.window = {.type = SDL_WINDOWEVENT, .event = change}});
  }
  // SHOWN and RESTORED both follow the minimising, yet the scene must hear a single resume.
  EXPECT_EQ(listener->heard, "blur pause resume focus ");
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(Engine::QuitRequested());
}

}  // namespace
}  // namespace quandrel
