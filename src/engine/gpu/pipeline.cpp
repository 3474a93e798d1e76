/*
 * Uploads a draw list's vertices and indices once per run, then draws its batches inside one
 * rectangle after another, with the scissor test holding clears and draws to it. Each batch's
 * features choose its shader, which is built on first use. Batches marked aside go into a texture
 * of their own, which a later batch then draws onto the frame. The constructor leaves the vertex
 * array and buffers bound, and a run relies on finding them so.
 */
#include "engine/gpu/pipeline.h"

#include <algorithm>

namespace quandrel {
namespace {

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DeclareAttribute(GLuint index, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
}

void Scissor(const Rect& rect) {
  // OpenGL refuses a negative size and would keep the previous scissor box, hence the floor of
  // zero.
  glScissor(rect.min.x, rect.min.y, std::max(rect.Width(), 0.f), std::max(rect.Height(), 0.f));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
  glBufferData(buffer, items.size() * sizeof(T), items.data(), GL_STREAM_DRAW);
}

// Compares bounding boxes, edges included: it may keep a slanted triangle that just misses the
// rectangle, but never drops one that touches it.
bool Meets(const DrawList& list, uint32_t firstIndex, const Rect& rect) {
  const Vec2 a = list.vertices[list.indices[firstIndex]].position,
             b = list.vertices[list.indices[firstIndex + 1]].position,
             c = list.vertices[list.indices[firstIndex + 2]].position;
  return std::max({a.x, b.x, c.x}) >= rect.min.x && std::min({a.x, b.x, c.x}) <= rect.max.x &&
         std::max({a.y, b.y, c.y}) >= rect.min.y && std::min({a.y, b.y, c.y}) <= rect.max.y;
}

// The batch cut down to its triangles from the first to the last that reach into its clip, which
// holds it to a part of the frame: a software rasteriser shades every vertex that it is given,
// however few of its pixels are drawn. Empty if none reaches in.
Batch Within(const DrawList& list, Batch batch) {
  // Works in whole triangles, so the count must be a multiple of three. With indices 30 to 41 and
  // only the two middle triangles reaching in, it gives first 33 and count 6. Misses between two
  // hits stay, as one draw call needs an unbroken range.
  uint32_t first = batch.firstIndex, end = batch.firstIndex + batch.indexCount;
  while (first < end && !Meets(list, first, batch.clip)) first += 3;
  while (end > first && !Meets(list, end - 3, batch.clip)) end -= 3;
  batch.firstIndex = first;
  batch.indexCount = end - first;
  return batch;
}

}  // namespace

Pipeline::Pipeline() {
  glGenVertexArrays(1, &_vertexArray);
  // Bound before the rest, because the vertex array records the index buffer and the attribute
  // pointers set while it is bound.
  glBindVertexArray(_vertexArray);
  glGenBuffers(2, _buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
  DeclareAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DeclareAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  DeclareAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  // Expects colours already multiplied by alpha: 0.5 at alpha 0.5 over 0.8 gives 0.5 + 0.4 = 0.9.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

Pipeline::~Pipeline() {
  glDeleteBuffers(2, _buffers.data());
  glDeleteVertexArrays(1, &_vertexArray);
}

void Pipeline::Run(const DrawList& list, Color background) {
  const Rect whole{{}, list.size};
  Run(list, list.batches, list.covered ? std::nullopt : std::optional(background), {&whole, 1});
}

void Pipeline::Run(const DrawList& list, std::span<const Batch> batches,
                   std::optional<Color> clearTo, std::span<const Rect> parts) {
  glViewport(0, 0, list.size.x, list.size.y);
  Fill(GL_ARRAY_BUFFER, list.vertices);
  Fill(GL_ELEMENT_ARRAY_BUFFER, list.indices);
  // Clears obey the scissor box only while this test is on.
  glEnable(GL_SCISSOR_TEST);
  for (const Rect& part : parts) RunInside(list, batches, clearTo, part);
}

void Pipeline::RunInside(const DrawList& list, std::span<const Batch> batches,
                         std::optional<Color> clearTo, const Rect& part) {
  if (clearTo) {
    Scissor(part);
    glClearColor(clearTo->r, clearTo->g, clearTo->b, clearTo->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  GLint frame = 0;
  // The caller may have bound the window or a texture, so the binding is read here to return to
  // after drawing aside.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
  bool wasAside = false;
  for (Batch batch : batches) {
    batch.clip = batch.clip.Intersection(part);
    if (batch.aside && !wasAside) StartAside(batch.clip, list.size);
    wasAside = batch.aside;
    if (batch.texture == Batch::kDrawnAside) {
      glBindFramebuffer(GL_FRAMEBUFFER, frame);
      batch.texture = _aside.Texture();
    }
    // Skips only after the framebuffer switches above: a group whose first batch is clipped away
    // must still start aside, and the frame must still be bound again after it.
    if (batch.clip.Empty()) continue;
    if (const Batch within = Within(list, batch); within.indexCount > 0) Draw(within, list.size);
  }
}

void Pipeline::StartAside(const Rect& bounds, Vec2 frameSize) {
  // Has the frame's size, so that positions, clips and the viewport mean the same pixels in it.
  _aside.Bind(frameSize.x, frameSize.y);
  Scissor(bounds);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Pipeline::Draw(const Batch& batch, Vec2 frameSize) {
  const int features = Shader::FeaturesOf(batch);
  if (!_shaders[features]) _shaders[features].emplace(features);
  _shaders[features]->Use(batch, frameSize);
  batch.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  Scissor(batch.clip);
  // The offset is in bytes: first index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                 Offset(batch.firstIndex * sizeof(uint32_t)));
}

}  // namespace quandrel
