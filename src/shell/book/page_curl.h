#pragma once

#include "engine/render/mesh_graphic.h"

namespace quandrel {

// A page, bound at its left edge, that rolls over to lie on the other side.
class PageCurl : public MeshGraphic {
 public:
  static constexpr float kTurned = 100;

  float Turn() const { return _turn; }
  // From 0, flat, to kTurned.
  void SetTurn(float turn);

  void Draw(Painter& painter) const override;

 private:
  void OnLoaded() override { SetTurn(0); }

  FIELD(Sprite, _backArt);
  // Above 1, the early part of the turn does more of the rolling.
  FIELD(float, _eagerness, 1);

  float _turn = 0;
  std::vector<MeshVertex> _backVertices;
  std::vector<uint16_t> _backIndices;
  std::vector<MeshVertex> _shadow;
};

}  // namespace quandrel
