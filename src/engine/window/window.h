#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/window/display_error.h"

struct SDL_Window;
union SDL_Event;

namespace quandrel {

struct Bitmap;

struct WindowOptions {
  std::string title;
  std::optional<Vec2> size;  // unset: the stage's shape, as tall as the desktop allows
  bool fullscreen = false;
  bool offscreen = false;  // only a GL context, which needs no display
};

// The game's window and its GL context.
class Window {
 public:
  explicit Window(const WindowOptions& options);  // throws DisplayError
  ~Window();
  Window(const Window&) = delete;

  // Passes what has happened to the running Engine: input, size, focus, pause, and the wish to
  // quit, which SIGINT and SIGTERM also make.
  void PumpEvents();
  void Present();
  void SetIcon(const Bitmap& picture);

  Vec2 PixelSize() const;
  float Dpi() const;
  bool IsOffscreen() const { return _offscreen; }
  bool IsMinimized() const { return _minimized; }
  // Whether what was last shown has been lost since this was last asked.
  bool TakeDamage() { return std::exchange(_damaged, false); }

 private:
  void Open(const WindowOptions& options);
  void Close();
  void OnWindowEvent(int change);
  void OnMouseEvent(const SDL_Event& event);
  void OnFingerEvent(const SDL_Event& event);
  void SetMinimized(bool minimized);
  Vec2 FromWindow(int x, int y) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _offscreen;
  bool _minimized = false;
  bool _damaged = true;
  std::vector<std::optional<int64_t>> _fingers;  // the system's ids, by finger number
};

// Reads "540x960".
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace quandrel
