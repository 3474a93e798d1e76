#include "engine/gpu/renderer.h"

#include "engine/engine.h"
#include "engine/gpu/damage.h"
#include "engine/gpu/gl.h"
#include "engine/gpu/pipeline.h"
#include "engine/gpu/scene_painter.h"
#include "engine/scene/object.h"
#include "engine/screen.h"
#include "engine/window/window.h"

namespace quandrel {
namespace {

constexpr Color kBackground = Color::Rgb(0x140c1f);

Affine WorldToScreen() {
  return Affine::From(Screen::Size() / 2, 0, WorldToCanvas({1, 1}) * Screen::PixelsPerCanvasUnit());
}

}  // namespace

struct Renderer::State {
  void Paint(const Object& root, Vec2 size, const Affine& worldToPixels) {
    textures.BeginFrame();
    ListInDrawOrder(root, items);
    ScenePainter painter(textures, list, size, worldToPixels);
    for (const DrawItem& item : items) painter.Paint(item);
  }

  Bitmap RunIntoBitmap(Color background) {
    gl::Framebuffer framebuffer;
    framebuffer.Bind(list.size.x, list.size.y);
    pipeline.Run(list, background);
    return gl::ReadPixels(list.size.x, list.size.y);
  }

  Window& window;
  TextureCache textures;
  Pipeline pipeline;
  gl::Framebuffer canvas;  // what the window shows
  std::vector<DrawItem> items;
  DrawList list;
  DrawList shown;  // what the canvas holds
};

Renderer::Renderer(Window& window) : _state(new State{window}) {}
Renderer::~Renderer() = default;

bool Renderer::DrawFrame() {
  State& state = *_state;
  state.Paint(Engine::Canvas(), Screen::Size(), WorldToScreen());
  const std::vector<Rect> damage =
      FindDamage(state.list, state.shown, state.textures.TakeRewritten());
  const bool lost = state.window.TakeDamage();
  if (damage.empty() && !lost) return false;

  if (!damage.empty()) {
    // The frame is kept between frames, so that only what changed is drawn again.
    state.canvas.Bind(state.list.size.x, state.list.size.y);
    state.pipeline.Run(state.list, kBackground, damage);
    std::swap(state.list, state.shown);
  }
  if (!state.window.IsOffscreen()) {
    const Rect whole{{}, state.shown.size};
    const std::span<const Rect> parts =
        state.window.ShowsParts() && !lost ? std::span(damage) : std::span(&whole, 1);
    state.canvas.CopyToWindow(parts);
    state.window.Present(parts);
  }
  return true;
}

void Renderer::Finish() { glFinish(); }

Bitmap Renderer::Screenshot() {
  _state->Paint(Engine::Canvas(), Screen::Size(), WorldToScreen());
  return _state->RunIntoBitmap(kBackground);
}

Bitmap Renderer::Photograph(const Node& subject, int width, int height) {
  const Rect rect = subject.LocalRect();
  if (rect.Empty()) return {width, height};
  const Affine localToPixels =
      Affine::From({}, 0, {width / rect.Width(), height / rect.Height()}) * Affine::From(-rect.min);
  _state->Paint(subject.GetObject(), Vec2(width, height),
                localToPixels * subject.LocalToWorld().Inverse());
  return _state->RunIntoBitmap(kClear);
}

Bitmap Renderer::LastFrame() {
  _state->canvas.Bind(_state->shown.size.x, _state->shown.size.y);
  return gl::ReadPixels(_state->shown.size.x, _state->shown.size.y);
}

Renderer::Statistics Renderer::GetStatistics() const {
  return {static_cast<int>(_state->shown.batches.size()), _state->textures.PageCount()};
}

std::string Renderer::GpuName() {
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "Unknown";
}

}  // namespace quandrel
