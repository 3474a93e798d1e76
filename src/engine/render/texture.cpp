#include "engine/render/texture.h"

#include "engine/gpu/renderer.h"
#include "engine/scene/node.h"
#include "engine/screen.h"

namespace quandrel {

Texture::Texture(Bitmap pixels) : _pixels(std::move(pixels)) {
  static uint32_t lastId = 0;
  _id = ++lastId;
}

void Texture::Photograph(const Node& subject) {
  constexpr float kLargestSide = 4096;
  const Vec2 size = subject.Size() * Screen::PixelsPerCanvasUnit();
  const int width = static_cast<int>(std::clamp(std::round(size.x), 1.f, kLargestSide));
  const int height = static_cast<int>(std::clamp(std::round(size.y), 1.f, kLargestSide));
  Edit() = Renderer::Exists() ? Renderer::Current().Photograph(subject, width, height)
                              : Bitmap(width, height);
}

}  // namespace quandrel
