#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace quandrel {

// The arrows beside a sideways list of up to two screenfuls. Each glides the list to its end, and
// shows only while there is more that way.
class ScrollArrows : public Component {
  void OnCreate() override {
    _leftArrow->onClick.Add(this, [this] { GlideTo(0); });
    _rightArrow->onClick.Add(this, [this] { GlideTo(1); });
  }

  void LateTick() override {
    constexpr float kSlack = 8;
    const Rect content = _list->ContentBounds();
    const Rect window = _list->Viewport()->LocalRect();
    _leftArrow->SetActive(content.min.x < window.min.x - kSlack);
    _rightArrow->SetActive(content.max.x > window.max.x + kSlack);
    if (_list->IsDragging()) _glide.Kill();
  }

  void GlideTo(float end) {
    _glide.Kill();
    _glide = TweenValue(_list->NormalizedPosition().x, end, 0.5f,
                        [this](float x) { _list->SetNormalizedPosition({x, 0}); });
  }

  FIELD(Ref<ScrollView>, _list);
  FIELD(Ref<Button>, _leftArrow);
  FIELD(Ref<Button>, _rightArrow);
  Tween _glide;
};

REGISTER_COMPONENT(ScrollArrows);

}  // namespace quandrel
