#include "engine/window/window.h"

#include <cstdlib>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/assets/bitmap.h"
#include "engine/base/text.h"
#include "engine/screen.h"

namespace quandrel {
namespace {

[[noreturn]] void Fail(std::string_view problem) {
  throw DisplayError(fmt::format("{} ({})", problem, SDL_GetError()));
}

// The software rasteriser wakes every one of its threads for each frame drawn, by default one a
// core. A still screen draws small parts, where the waking costs more than the drawing; a few
// threads still draw a whole frame at full rate. The variable means nothing to other drivers, and
// one that the user set stands.
constexpr const char* kSoftwareThreads = "4";

void StartVideo(bool offscreen) {
  setenv("LP_NUM_THREADS", kSoftwareThreads, 0);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work then, and trying it prints a complaint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    Fail("there is no display");

  // SDL falls back on drivers that show nothing, which will do only if they were asked for.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked))
    throw DisplayError("there is no display");
}

Vec2 SizeForDesktop() {
  constexpr float kShareOfHeight = 0.92f;  // leaves room for the title bar
  SDL_Rect desktop{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const float fit = std::min({desktop.h * kShareOfHeight / 16, desktop.w / 9.f, kStageSize.y / 16});
  return Vec2{9, 16} * std::floor(fit);
}

}  // namespace

Window::Window(const WindowOptions& options) : _offscreen(options.offscreen) {
  try {
    Open(options);
  } catch (const DisplayError&) {
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const WindowOptions& options) {
  StartVideo(_offscreen);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  // The driver stays loaded until the program ends: unloading it leaks, and loading it is slow.
  if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("OpenGL ES 3 is not available");

  const Vec2 size = _offscreen ? Vec2{16, 16} : options.size.value_or(SizeForDesktop());
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             size.x, size.y, flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("OpenGL ES 3 is not available");
  if (_offscreen) return;
  SDL_GL_SetSwapInterval(1);
  WatchX11();
}

void Window::Close() {
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
}

void Window::SetIcon(const Bitmap& picture) {
  std::vector<Pixel> pixels = picture.StraightPixels();
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.width, picture.height, 32,
                                         picture.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, icon);
  SDL_FreeSurface(icon);
}

Vec2 Window::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(_window, &width, &height);
  return Vec2(width, height);
}

float Window::Dpi() const {
  float dpi = 0;
  SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr);
  return dpi > 0 ? dpi : 96;
}

std::optional<Vec2> ParseScreenSize(std::string_view text) {
  constexpr int kSmallest = 16, kLargest = 8192;
  const std::vector<std::string_view> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const int width = ParseInt(sides[0]).value_or(0), height = ParseInt(sides[1]).value_or(0);
  if (std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
    return std::nullopt;
  return Vec2(width, height);
}

}  // namespace quandrel
