// What happens to the window, as the engine hears of it.
#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/screen.h"
#include "engine/window/window.h"

namespace quandrel {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_r: return Key::R;
    default: return std::nullopt;
  }
}

void OnKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  // A held key repeats for Backspace alone, so that holding Enter or Escape acts once.
  if (key && (!event.repeat || key == Key::Backspace)) Input::PressKey(*key);
}

// Fingers on one of these already move the mouse.
bool IsTrackpad(SDL_TouchID device) {
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
  return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

void Window::PumpEvents() {
  // Empties the queue in one call, so several events can reach Input within the same frame.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: Engine::RequestQuit(); break;
      case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
      // SDL withholds these by default; WatchX11 switches them on when the window is an X11 one.
      case SDL_SYSWMEVENT: OnSystemEvent(*event.syswm.msg); break;
      case SDL_KEYDOWN: OnKey(event.key); break;
      case SDL_TEXTINPUT: Input::Type(event.text.text); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL: OnMouseEvent(event); break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: OnFingerEvent(event); break;
    }
  }
}

void Window::OnWindowEvent(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_EXPOSED: _damaged = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetSize(PixelSize()); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::NotifyFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::NotifyFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimized(true); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimized(false); break;
  }
}

void Window::SetMinimized(bool minimized) {
  _damaged = true;
  // The engine hears of changes only: a SHOWN event for a window that was not minimized marks
  // damage but sends no second resume.
  if (std::exchange(_minimized, minimized) != minimized) Engine::NotifyPause(minimized);
}

Vec2 Window::FromWindow(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(_window, &width, &height);
  // Takes the middle of the window's unit, turns y to run upwards, and scales to screen pixels,
  // which can be finer than window units. In a window 200 high, y = 0 gives 1 - 0.5 / 200 = 0.9975
  // of the height.
  return Vec2{(x + 0.5f) / width, 1 - (y + 0.5f) / height} * Screen::Size();
}

void Window::OnMouseEvent(const SDL_Event& event) {
  if (event.type == SDL_MOUSEWHEEL) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    Input::TurnWheel(event.wheel.preciseY, FromWindow(x, y));
  } else if (event.type == SDL_MOUSEMOTION) {
    // The mouse is pointer 0, as the first finger is. StartVideo turns off the mouse events SDL
    // would make from touches, or one touch would press twice.
    Input::Move(0, FromWindow(event.motion.x, event.motion.y));
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 position = FromWindow(event.button.x, event.button.y);
    event.type == SDL_MOUSEBUTTONDOWN ? Input::Press(0, position) : Input::Release(0, position);
  }
}

// A finger takes the lowest free number, and keeps it until it lifts.
void Window::OnFingerEvent(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  if (IsTrackpad(touch.touchId)) return;
  // SDL gives touches as fractions of the window from the top left, so no window size is needed
  // here.
  const Vec2 position = Vec2{touch.x, 1 - touch.y} * Screen::Size();

  if (event.type == SDL_FINGERDOWN) {
    // With fingers 0 and 1 down, lifting 0 frees its slot; the next finger becomes 0 while the
    // other stays 1.
    auto free = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    if (free == _fingers.end()) free = _fingers.emplace(free);
    *free = touch.fingerId;
    return Input::Press(free - _fingers.begin(), position);
  }
  const auto known = std::find(_fingers.begin(), _fingers.end(), touch.fingerId);
  // A finger whose press was never recorded has no number to move or release.
  if (known == _fingers.end()) return;
  if (event.type == SDL_FINGERMOTION) return Input::Move(known - _fingers.begin(), position);
  Input::Release(known - _fingers.begin(), position);
  // The slot is emptied, not erased, since erasing would shift the numbers of the fingers after
  // it.
  known->reset();
}

}  // namespace quandrel
