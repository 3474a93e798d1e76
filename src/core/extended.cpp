/*
 * Collects small helpers that format times, add up advert earnings in the preferences, switch or
 * remove child objects, and reshape polygon colliders.
 */
#include "core/extended.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/physics/silhouette.h"
#include "platform/preferences.h"

namespace quandrel::Extended {
namespace {

// Earnings already stored are found by this key, so it must stay as it is.
constexpr std::string_view kLtvKey = "1dfrdhty3jnghngh";

}  // namespace

std::string FormatHhMmSs(int seconds) {
  // 90061 seconds are 25 hours, 1 minute and 1 second, and give "01:01:01".
  return fmt::format("{:02}:{}", std::abs(seconds) / 3600 % 24, FormatMmSs(seconds));
}

std::string FormatMmSs(int seconds) {
  // The minutes wrap at the hour: 3725 seconds give "02:05".
  return fmt::format("{:02}:{:02}", std::abs(seconds) / 60 % 60, std::abs(seconds) % 60);
}

bool IsDataCreate(std::string_view key) { return Preferences::HasKey(key); }

float GetLtv() { return Preferences::GetFloat(kLtvKey); }

float UpdateLtv(float value) {
  const float sum = GetLtv() + value;
  Preferences::SetFloat(kLtvKey, sum);
  Preferences::Save();
  return sum;
}

void EnableAllChild(Ref<Node> root, bool enable) {
  for (const Ref<Object>& child : Refs<Object>(root->Children())) child->SetActive(enable);
}

void RemoveAllChild(Ref<Node> root, const std::function<bool(Ref<Object>)>& condition) {
  if (!root) return;
  const Refs<Object> children = root->Children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    // The condition picks what to remove. A child for which it is false stays under the root.
    if (condition && !condition(*child)) continue;
    (*child)->Hide();
    (*child)->SetParent(Engine::Canvas());
    (*child)->DestroyObject();
  }
}

void UpdateSprite(Ref<PolygonCollider> collider, const Sprite& sprite) {
  const Rect rect = collider->ShapeRect();
  // A collider that has a shape keeps its bounds, and the new outline is fitted into them. One
  // with an empty shape takes the picture's own size, around the origin.
  collider->SetPaths({Silhouette(sprite, rect.Empty() ? Rect::Around({}, sprite.Size()) : rect)});
}

void ScalePath(Ref<PolygonCollider> collider, float scale) {
  std::vector<Polygon> paths = collider->Paths();
  for (Polygon& path : paths) {
    // Scales from the collider's origin and adds up over calls: twice by 2 makes the shape four
    // times as large.
    for (Vec2& point : path) point *= scale;
  }
  collider->SetPaths(std::move(paths));
}

}  // namespace quandrel::Extended
