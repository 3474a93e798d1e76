#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/window/display_error.h"

struct SDL_Window;
struct SDL_SysWMmsg;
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
  // Shows the parts of the frame, in pixels from the bottom left, where the window can show parts;
  // otherwise the whole frame.
  void Present(std::span<const Rect> parts);
  // Whether Present shows only the parts, and the framebuffer keeps what it holds in between.
  bool ShowsParts() const;
  void SetIcon(const Bitmap& picture);

  Vec2 PixelSize() const;
  float Dpi() const;
  bool IsOffscreen() const { return _offscreen; }
  bool IsMinimized() const { return _minimized; }
  // Hidden behind other windows, as far as the platform can tell.
  bool IsCovered() const { return _covered; }
  // Whether what was last shown has been lost since this was last asked.
  bool TakeDamage() { return std::exchange(_damaged, false); }

 private:
  void Open(const WindowOptions& options);
  void Close();
  void OnWindowEvent(int change);
  void OnMouseEvent(const SDL_Event& event);
  void OnFingerEvent(const SDL_Event& event);
  void SetMinimized(bool minimized);
  void WatchX11();
  void OnSystemEvent(const SDL_SysWMmsg& message);
  Vec2 FromWindow(int x, int y) const;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _offscreen;
  bool _minimized = false;
  bool _covered = false;
  bool _damaged = true;
  // On X11 only; the last where its GL context is GLX's, which can show part of a frame.
  void* _display = nullptr;
  unsigned long _systemWindow = 0;
  void (*_copySubBuffer)(void*, unsigned long, int, int, int, int) = nullptr;
  std::vector<std::optional<int64_t>> _fingers;  // the system's ids, by finger number
};

// Reads "540x960".
std::optional<Vec2> ParseScreenSize(std::string_view text);

}  // namespace quandrel
