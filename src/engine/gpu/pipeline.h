#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/gpu/gl.h"
#include "engine/gpu/shader.h"

namespace quandrel {

// Draws a draw list into the framebuffer that is bound.
class Pipeline {
 public:
  Pipeline();
  ~Pipeline();
  Pipeline(const Pipeline&) = delete;

  void Run(const DrawList& list, Color background);
  // Only these of its batches, and only inside the rectangles, in pixels from the bottom left; the
  // rest stays as it was. Cleared first, unless `clearTo` is none.
  void Run(const DrawList& list, std::span<const Batch> batches, std::optional<Color> clearTo,
           std::span<const Rect> parts);

 private:
  void RunInside(const DrawList& list, std::span<const Batch> batches, std::optional<Color> clearTo,
                 const Rect& part);
  void Draw(const Batch& batch, Vec2 frameSize);
  void StartAside(const Rect& bounds, Vec2 frameSize);

  std::array<std::optional<Shader>, Shader::kVariants> _shaders;  // compiled when first needed
  gl::Framebuffer _aside;
  uint32_t _vertexArray = 0;
  std::array<uint32_t, 2> _buffers{};
};

}  // namespace quandrel
