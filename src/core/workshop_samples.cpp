// For workshop/textures.xml: the smallest use of each drawing feature that needs code.
#include "engine/render/image.h"
#include "engine/render/mesh_graphic.h"
#include "engine/render/texture.h"

namespace quandrel {
namespace {

// A mesh that waves like a flag on a pole at its left edge.
class WavingMesh : public MeshGraphic {
  void OnStart() override {
    MakeGrid(24, 1);
    if (_subject) texture = std::make_shared<Texture>();
  }

  void LateTick() override {
    if (_subject) texture->Photograph(*_subject);
    for (MeshVertex& vertex : vertices) {
      const float phase = vertex.uv.x * 9 - static_cast<float>(Time::Now()) * 4;
      const float light = 0.88f + 0.12f * std::cos(phase);
      vertex.position = LocalRect().At(vertex.uv) + Vec2{0, 36 * vertex.uv.x * std::sin(phase)};
      vertex.color = {light, light, light};
    }
  }

  OPTIONAL_FIELD(Ref<Object>, _subject);  // photographed each frame, and shown in place of `art`
};

// An image with round holes cut into its pixels.
class HoledImage : public Image {
  void OnStart() override {
    constexpr int kSpacing = 60, kRadius = 18;
    Bitmap& bitmap = MakeEditable().Edit();
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const Vec2 fromHole(x % kSpacing - kSpacing / 2, y % kSpacing - kSpacing / 2);
        if (fromHole.Length() < kRadius) bitmap.At(x, y) = {};
      }
    }
  }
};

REGISTER_COMPONENT(WavingMesh);
REGISTER_COMPONENT(HoledImage);

}  // namespace
}  // namespace quandrel
