#pragma once

#include <functional>
#include <string>

#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace quandrel {
class PolygonCollider;
class Sprite;
}  // namespace quandrel

// Small things that have no other home. Those that need JSON are in extended_json.h.
namespace quandrel::Extended {

// All three draw on the game's one generator, so a seed still fixes a run.
using Random::Shuffle;
inline int RollADice(int numberOfSides) { return Random::Int(1, numberOfSides + 1); }
inline float RandomFloat(float min, float max) { return Random::Float(min, max); }

// Without the sign, and without whole days or hours respectively.
std::string FormatHhMmSs(int seconds);
std::string FormatMmSs(int seconds);

bool IsDataCreate(std::string_view key);
// What adverts have earned over the life of the installation. UpdateLtv adds to it.
float GetLtv();
float UpdateLtv(float value);

void EnableAllChild(Ref<Node> root, bool enable);
// They leave the root at once. With no condition, all of them.
void RemoveAllChild(Ref<Node> root, const std::function<bool(Ref<Object>)>& condition = {});

// Gives the collider the picture's silhouette, already at the size of the collider's object.
void UpdateSprite(Ref<PolygonCollider> collider, const Sprite& sprite);
void ScalePath(Ref<PolygonCollider> collider, float scale);

constexpr bool IsInLayerMask(int layer, int32_t layerMask) {
  return (layerMask & static_cast<int32_t>(1u << (layer & 31))) > 0;
}

}  // namespace quandrel::Extended
