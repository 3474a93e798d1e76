// What X11 tells and allows beyond what SDL passes on: whether the window is covered, and showing
// a part of a frame.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include "engine/window/window.h"

#include <X11/Xlib.h>

namespace quandrel {
namespace {

using QueryExtensions = const char* (*)(Display*, int);
using GetCurrentContext = void* (*)();
using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);

}  // namespace

void Window::WatchX11() {
  SDL_SysWMinfo info;
  // SDL checks this version to know the layout of the struct, so it must be filled in before the
  // query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  _display = display;
  _systemWindow = info.info.x11.window;

  XWindowAttributes attributes{};
  XGetWindowAttributes(display, _systemWindow, &attributes);
  // XSelectInput replaces this client's whole mask for the window; without the old bits SDL would
  // stop hearing its own events.
  XSelectInput(display, _systemWindow, attributes.your_event_mask | VisibilityChangeMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);

  // Only where the context is GLX's: SDL may have made it with EGL.
  const auto query =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto current =
      reinterpret_cast<GetCurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  // No current GLX context means that EGL made it. _copySubBuffer then stays null, and Present
  // swaps whole frames.
  if (!query || !current || !current()) return;
  const char* extensions = query(display, DefaultScreen(display));
  if (extensions && std::strstr(extensions, "GLX_MESA_copy_sub_buffer")) {
    _copySubBuffer = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  }
}

void Window::OnSystemEvent(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type != VisibilityNotify) return;
  _covered = event.xvisibility.state == VisibilityFullyObscured;
  // The server need not have kept what was hidden, so any visible state asks for a redraw through
  // TakeDamage.
  if (!_covered) _damaged = true;
}

bool Window::ShowsParts() const { return _copySubBuffer != nullptr; }

void Window::Present(std::span<const Rect> parts) {
  if (_offscreen) return;
  if (!ShowsParts()) return SDL_GL_SwapWindow(_window);
  for (const Rect& part : parts) {
    // This copies from the back buffer to the front and leaves the back buffer as it was, where a
    // swap would make its content undefined. ShowsParts promises callers just that.
    _copySubBuffer(_display, _systemWindow, part.min.x, part.min.y, part.Width(), part.Height());
  }
}

}  // namespace quandrel
