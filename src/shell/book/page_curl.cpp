#include "shell/book/page_curl.h"

#include <array>

namespace quandrel {
namespace {

constexpr int kColumns = 60, kRows = 10;
constexpr float kLargestRadius = 110;
constexpr float kLargestTilt = 12;  // degrees by which the bottom corner leads
constexpr float kSwell = 0.0003f;   // how much larger a thing looks for each unit of height
constexpr float kShadowWidthInRadii = 3;
constexpr Color kShadow{0.1f, 0.05f, 0.2f, 0.55f};
constexpr std::array<uint16_t, 6> kQuad{0, 1, 2, 2, 1, 3};

// The cylinder that the page is wrapped round. It lies on the page along a line through `foot`.
struct Roll {
  Roll(const Rect& page, float progress)
      : foot(Lerp(page.max.x, page.min.x, progress), page.Center().y),
        outward(Vec2{1, 0}.Rotated(-kLargestTilt * 4 * progress * (1 - progress))),
        radius(std::max(kLargestRadius * std::sin(kPi * progress), 0.01f)) {}

  // How far round it a point of the page has gone, from 0 to pi.
  float AngleAt(Vec2 point) const {
    return std::clamp(Dot(point - foot, outward) / radius, 0.f, kPi);
  }

  Vec2 Wrap(Vec2 point) const {
    const float beyond = Dot(point - foot, outward), angle = AngleAt(point);
    if (beyond <= 0) return point;
    const float lyingBack = beyond - angle * radius;
    point += outward * (radius * std::sin(angle) - lyingBack - beyond);
    point.y += (point.y - foot.y) * kSwell * radius * (1 - std::cos(angle));
    return point;
  }

  // Where the line, moved outward by `distance`, crosses the height `y`.
  Vec2 LineAt(float y, float distance) const {
    return {foot.x + (distance - (y - foot.y) * outward.y) / outward.x, y};
  }

  Vec2 foot;
  Vec2 outward;
  float radius;
};

std::vector<MeshVertex> ShadowOf(const Roll& roll, const Rect& page) {
  std::vector<MeshVertex> corners;
  for (const float y : {page.min.y, page.max.y}) {
    for (const float side : {0.f, 1.f}) {
      Vec2 corner = roll.LineAt(y, side * roll.radius * kShadowWidthInRadii);
      corner.x = std::min(corner.x, page.max.x);
      corners.push_back({corner, {}, kShadow.WithAlpha(kShadow.a * (1 - side))});
    }
  }
  return corners;
}

}  // namespace

REGISTER_COMPONENT(PageCurl);

void PageCurl::SetTurn(float turn) {
  _turn = turn;
  MakeGrid(kColumns, kRows);
  const Roll roll(LocalRect(), std::pow(Clamp01(turn / kTurned), 1 / _eagerness));
  _shadow = ShadowOf(roll, LocalRect());

  std::vector<uint16_t> front;
  _backIndices.clear();
  for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
    Vec2 middle;
    for (int i = 0; i < 3; ++i) middle += vertices[triangle[i]].position / 3;
    std::vector<uint16_t>& side = roll.AngleAt(middle) > kPi / 2 ? _backIndices : front;
    side.insert(side.end(), triangle, triangle + 3);
  }
  indices = std::move(front);

  for (MeshVertex& vertex : vertices) {
    const float light = 1 - 0.35f * std::pow(std::sin(roll.AngleAt(vertex.position)), 3.f);
    vertex.color = {light, light, light, 1};
    vertex.position = roll.Wrap(vertex.position);
  }
  _backVertices = vertices;
  for (MeshVertex& vertex : _backVertices) vertex.uv.x = 1 - vertex.uv.x;
}

void PageCurl::Draw(Painter& painter) const {
  painter.DrawMesh({}, _shadow, kQuad);
  MeshGraphic::Draw(painter);
  painter.DrawMesh(_backArt, _backVertices, _backIndices);
}

}  // namespace quandrel
