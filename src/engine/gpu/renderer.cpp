#include "engine/gpu/renderer.h"

#include <numeric>

#include "engine/engine.h"
#include "engine/gpu/damage.h"
#include "engine/gpu/damage_log.h"
#include "engine/gpu/gl.h"
#include "engine/gpu/pipeline.h"
#include "engine/gpu/scene_painter.h"
#include "engine/scene/object.h"
#include "engine/screen.h"
#include "engine/window/window.h"

namespace quandrel {
namespace {

constexpr Color kBackground = Color::Rgb(0x140c1f);
// Of the frame: a change under shapes that stay, this large, starts a layer for them.
constexpr float kShareForLayer = 0.4f;
constexpr float kMostLayerChange = 0.15f;
constexpr int64_t kShortestLayerLife = 30;  // frames drawn
constexpr int64_t kLayerPause = 240;
// A backdrop is kept once it would have cost this share of the pixels, so many frames in a row.
constexpr float kBackdropShare = 0.6f;
constexpr int kBackdropVotes = 4;

float AreaOf(std::span<const Rect> rects) {
  return std::transform_reduce(rects.begin(), rects.end(), 0.f, std::plus{},
                               [](const Rect& rect) { return rect.Width() * rect.Height(); });
}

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

  // The frame is kept between frames, so that only what changed is drawn again. When much changes
  // under shapes that stay, as a drifting backdrop does, those are kept drawn in a layer of their
  // own, and each change costs two pictures' pixels in place of all that lies there. When what
  // changes lies over shapes that stay, as figures idling in front of their scenery do, those are
  // kept as a backdrop, and each change costs the backdrop's pixels and what is drawn over it.
  // Gives the rectangles that it drew again.
  std::vector<Rect> Draw(const Damage& damage) {
    ++drawn;
    if (!keepsBackdrop) return DrawWithLayer(damage);
    if (std::optional<std::vector<Rect>> parts = DrawOverBackdrop(damage)) return *parts;
    Damage plain = damage;
    plain.under = damage.All();
    plain.layer.clear();
    plain.layerStart.reset();
    return DrawWithLayer(plain);
  }

  std::vector<Rect> DrawWithLayer(const Damage& damage) {
    std::vector<Rect> parts = damage.All();
    const float frameArea = list.size.x * list.size.y;
    const float area = AreaOf(parts);
    if (BackdropWouldSave(damage, parts)) {
      layerStart.reset();
      layerBehind.clear();
      StartBackdrop(*damage.proposedEnd);
      DrawOnBackdrop(parts);
      return parts;
    }
    // A layer that changes much, or soon goes, costs more than it saves: the next waits a while.
    const bool wasted = damage.layerStart && AreaOf(damage.layer) > frameArea * kMostLayerChange;
    if (wasted || (layerStart && !damage.layerStart && drawn - layerBorn < kShortestLayerLife))
      noLayerUntil = drawn + kLayerPause;
    layerStart = wasted ? std::nullopt : damage.layerStart;
    const bool fresh = !layerStart && damage.proposedStart && drawn >= noLayerUntil &&
                       area >= frameArea * kShareForLayer;
    if (fresh) {
      layerStart = damage.proposedStart;
      layerBorn = drawn;
    }

    if (!layerStart || (!fresh && damage.under.empty())) {
      // Changes in the layer alone are drawn straight on the frame; the layer catches up when it
      // is next needed.
      if (layerStart) {
        covers.Uncover(damage.layer);
        for (const Rect& rect : damage.layer) AddRect(layerBehind, rect);
      }
      BindFrame(list.size);
      pipeline.Run(list, list.batches, Clearing(), parts);
      return parts;
    }

    const size_t start = StartBatchAt(list, *layerStart);
    const std::span<const Batch> batches(list.batches);
    const Rect whole{{}, list.size};
    for (const Rect& rect : damage.layer) AddRect(layerBehind, rect);
    layer.Bind(list.size.x, list.size.y);
    pipeline.Run(list, batches.subspan(start), kClear,
                 fresh ? std::span(&whole, 1) : std::span(layerBehind));
    layerBehind.clear();
    // What changed under the layer shows only where it does not cover. A new layer holds changes
    // of its own, which were counted as under it.
    if (fresh) {
      covers.Read(list.size);
    } else {
      covers.Uncover(damage.layer);
      parts = covers.Uncovered(damage.under);
      for (const Rect& rect : damage.layer) parts.push_back(rect);
    }

    std::vector<Batch> under(batches.begin(), batches.begin() + static_cast<ptrdiff_t>(start));
    under.push_back(AddSheet(false, covers.Inked(list.size)));
    BindFrame(list.size);
    pipeline.Run(list, under, Clearing(), parts);
    RemoveSheet();
    return parts;
  }

  // Whether what changes lies over so much that stays that a backdrop would draw it for far less,
  // frame after frame: than drawing all again where it changed, or than drawing it under a layer.
  bool BackdropWouldSave(const Damage& damage, std::span<const Rect> parts) {
    if (!damage.proposedEnd || drawn < noBackdropUntil || (layerStart && !damage.layer.empty())) {
      backdropVotes = 0;
      return false;
    }
    const size_t end = *damage.proposedEnd, triangles = list.indices.size() / 3;
    const float area = AreaOf(parts);
    const float now = area + (damage.layerStart ? PixelsCovered(list, 0, *damage.layerStart, parts)
                                                : PixelsCovered(list, 0, triangles, parts) - area);
    const float over = area + PixelsCovered(list, end, triangles, parts);
    backdropVotes = over < now * kBackdropShare ? backdropVotes + 1 : 0;
    return backdropVotes >= kBackdropVotes;
  }

  // None where the backdrop no longer holds what it should, or holds less than it could.
  std::optional<std::vector<Rect>> DrawOverBackdrop(const Damage& damage) {
    const float frameArea = list.size.x * list.size.y;
    const bool lost = !damage.layerStart || AreaOf(damage.under) > frameArea * kMostLayerChange;
    const bool outgrown = damage.layerStart && damage.proposedEnd &&
                          *damage.proposedEnd > *damage.layerStart &&
                          drawn - layerBorn >= kLayerPause;
    if (lost || outgrown) {
      if (lost) {
        noBackdropUntil =
            drawn + (drawn - layerBorn < kShortestLayerLife ? kLayerPause : kShortestLayerLife);
      }
      keepsBackdrop = false;
      layerStart.reset();
      return std::nullopt;
    }
    layerStart = damage.layerStart;
    if (!damage.under.empty()) {
      const size_t end = StartBatchAt(list, *layerStart);
      layer.Bind(list.size.x, list.size.y);
      pipeline.Run(list, std::span(list.batches).first(end), Clearing(), damage.under);
    }
    std::vector<Rect> parts = damage.All();
    DrawOnBackdrop(parts);
    return parts;
  }

  void StartBackdrop(size_t end) {
    keepsBackdrop = true;
    layerStart = end;
    layerBorn = drawn;
    const Rect whole{{}, list.size};
    const size_t batch = StartBatchAt(list, end);
    layer.Bind(list.size.x, list.size.y);
    pipeline.Run(list, std::span(list.batches).first(batch), Clearing(), {&whole, 1});
  }

  // The backdrop, and what is drawn over it.
  void DrawOnBackdrop(std::span<const Rect> parts) {
    const size_t first = StartBatchAt(list, *layerStart);
    const Rect whole{{}, list.size};
    std::vector<Batch> over{AddSheet(true, {&whole, 1})};
    over.insert(over.end(), list.batches.begin() + static_cast<ptrdiff_t>(first),
                list.batches.end());
    BindFrame(list.size);
    pipeline.Run(list, over, std::nullopt, parts);
    RemoveSheet();
  }

  // Quads over these parts of the frame that show the layer; opaque where that covers all.
  Batch AddSheet(bool opaque, std::span<const Rect> where) {
    const Batch sheet{.texture = layer.Texture(),
                      .opaque = opaque,
                      .clip = {{}, list.size},
                      .firstIndex = static_cast<uint32_t>(list.indices.size()),
                      .indexCount = static_cast<uint32_t>(6 * where.size())};
    for (const Rect& part : where) {
      for (const uint32_t index : {0, 1, 2, 0, 2, 3})
        list.indices.push_back(list.vertices.size() + index);
      for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        const Vec2 at = part.At(corner);
        list.vertices.push_back(
            {at, {at.x / list.size.x, at.y / list.size.y}, {255, 255, 255, 255}});
      }
    }
    sheetQuads = where.size();
    return sheet;
  }

  void RemoveSheet() {
    list.vertices.resize(list.vertices.size() - 4 * sheetQuads);
    list.indices.resize(list.indices.size() - 6 * sheetQuads);
  }

  // Where the window shows parts of its framebuffer, that keeps the frame; otherwise `canvas` does.
  bool DrawsOnWindow() const { return !window.IsOffscreen() && window.ShowsParts(); }

  void BindFrame(Vec2 size) {
    if (DrawsOnWindow()) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
      canvas.Bind(size.x, size.y);
    }
  }

  std::optional<Color> Clearing() const {
    return list.covered ? std::nullopt : std::optional(kBackground);
  }

  Window& window;
  TextureCache textures;
  Pipeline pipeline;
  gl::Framebuffer canvas;
  gl::Framebuffer layer;
  CoverMap covers;  // of the layer
  DamageLog damageLog;
  std::vector<Rect> layerBehind;
  size_t sheetQuads = 0;           // at the end of the list
  int64_t drawn = 0;               // frames
  std::optional<uint64_t> listed;  // Engine::Changes() when the list was last made
  int64_t lists = 0;               // made
  int64_t layerBorn = 0;
  int64_t noLayerUntil = 0;  // where it no longer holds what it should
  int64_t noBackdropUntil = 0;
  bool keepsBackdrop = false;
  int backdropVotes = 0;  // frames in a row in which one would have saved much        // the layer
                          // holds what is drawn before its start, not after
  std::optional<size_t> layerStart;  // its first triangle in `shown`
  std::vector<DrawItem> items;
  DrawList list;
  DrawList shown;  // what the frame holds
};

Renderer::Renderer(Window& window) : _state(new State{window}) {}
Renderer::~Renderer() = default;

bool Renderer::DrawFrame() {
  State& state = *_state;
  const bool lost = state.window.TakeDamage();
  // Where nothing can have changed, the list is not even made again.
  const bool still = state.listed && *state.listed == Engine::Changes();
  if (still && !lost) return false;
  Damage damage;
  if (!still) {
    state.Paint(Engine::Canvas(), Screen::Size(), WorldToScreen());
    damage = FindDamage(state.list, state.shown, state.textures.TakeRewritten(), state.layerStart);
    state.listed = Engine::Changes();
    ++state.lists;
  }
  if (damage.Empty() && !lost) return false;

  std::vector<Rect> parts;
  if (!damage.Empty()) {
    parts = state.Draw(damage);
    state.damageLog.Add(state.list, damage, parts);
    std::swap(state.list, state.shown);
  }
  if (!state.window.IsOffscreen()) {
    const Rect whole{{}, state.shown.size};
    const std::span<const Rect> shownParts =
        state.window.ShowsParts() && !lost ? std::span(parts) : std::span(&whole, 1);
    if (!state.DrawsOnWindow()) state.canvas.CopyToWindow(shownParts);
    state.window.Present(shownParts);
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
  _state->BindFrame(_state->shown.size);
  return gl::ReadPixels(_state->shown.size.x, _state->shown.size.y);
}

Bitmap Renderer::LastFrameRedrawn() {
  std::swap(_state->list, _state->shown);
  Bitmap redrawn = _state->RunIntoBitmap(kBackground);
  std::swap(_state->list, _state->shown);
  return redrawn;
}

Renderer::Statistics Renderer::GetStatistics() const {
  return {static_cast<int>(_state->shown.batches.size()), _state->textures.PageCount(),
          _state->lists};
}

std::string Renderer::GpuName() {
  const GLubyte* name = glGetString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "Unknown";
}

}  // namespace quandrel
