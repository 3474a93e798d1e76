/*
 * Folds a strip of elements and opens it again by tweening two sizes together: the content's, and
 * this object's, which also leaves room for the arrow button. FitShownElements counts the active
 * children, lets the size fitter measure them and hands over to SetExpanded, which turns the
 * fitter off and starts the tween. This happens two frames after the start and again on each
 * UpdateRect.
 */
#include "shell/widgets/ui_expandable_layout.h"

namespace quandrel {
namespace {

constexpr float kResizeSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(UIExpandableLayout);

void UIExpandableLayout::OnCreate() {
  _sizeFitter = _contentRect->Get<SizeFitter>();
  if (!_contentRect->Children().empty()) _elementSize = _contentRect->Children().front()->Size().y;
  _arrowButtonRect->onClick.Add(this, [this] { SetExpanded(!_isExpanded); });
}

Routine UIExpandableLayout::UpdateRectOnceLaidOut() {
  co_await NextFrame();
  co_await NextFrame();
  UpdateRect();
}

Routine UIExpandableLayout::FitShownElements() {
  // A resize still running would overwrite the size that the fitter is about to set.
  _resizing.Kill();
  _sizeFitter->SetEnabled(true);
  const int shown = std::ranges::count_if(_contentRect->Children(),
                                          [](const auto& child) { return child->IsActiveSelf(); });
  _expandedMaxElement = std::min(shown, _expandedMaxElement);
  // The fitter needs a frame to act before the content's size can be read.
  co_await NextFrame();

  const float length = IsVertical() ? _contentRect->Size().y : _contentRect->Size().x;
  SetSize(WithLength(Size(), length + _arrowBtnSize - _overlapSize));
  // Too few elements to fold. With a minimum of 2 and only 1 shown, the minimum becomes 1 and the
  // arrow goes away.
  if (shown < _collapsedMinElement) {
    _collapsedMinElement = shown;
    _isExpanded = false;
    _arrowButtonRect->Hide();
  }
  SetExpanded(_isExpanded);
}

void UIExpandableLayout::SetExpanded(bool expanded) {
  _isExpanded = expanded;
  // Pressable again when the tween completes. If a later call kills this tween, the one that
  // follows it brings the button back.
  _arrowButtonRect->SetInteractable(false);
  // Left on, the fitter would set the content's size itself and work against the tween.
  _sizeFitter->SetEnabled(false);
  PointArrow();

  const float length = ContentLength(expanded ? _expandedMaxElement : _collapsedMinElement);
  const auto resize = [this](Ref<Node> target, float to) {
    return Resize(target, WithLength(target->SizeDelta(), to), kResizeSeconds)
        .SetEase(Ease::InOutQuad);
  };
  _resizing.Kill();
  _resizing = Sequence()
                  .Append(resize(_contentRect, length))
                  .Join(resize(this, length + _arrowBtnSize - _overlapSize))
                  .SetUnscaled()
                  .OnComplete([this] { _arrowButtonRect->SetInteractable(true); });
}

// The way that a press would move the group's free end.
void UIExpandableLayout::PointArrow() {
  const bool upOrLeft =
      _direction == MovementDirection::Up || _direction == MovementDirection::Left;
  // For Up, an expanded group gives true == true and so -1: the arrow points down, the way it
  // would fold. Collapsed, it gives 1 and points up.
  const float sign = upOrLeft == _isExpanded ? -1 : 1;
  if (IsVertical()) {
    _arrow->SetScale({_arrow->Scale().x, sign});
  } else {
    _arrow->SetLocalRotation(90 * sign);
  }
}

float UIExpandableLayout::ContentLength(int elements) const {
  const Vec2 padding = _contentRect->padding, spacing = _contentRect->spacing;
  return IsVertical() ? 2 * padding.y + elements * (_elementSize + spacing.y)
                      : padding.x + elements * (_elementSize + spacing.x);
}

Vec2 UIExpandableLayout::WithLength(Vec2 size, float length) const {
  return IsVertical() ? Vec2{size.x, length} : Vec2{length, size.y};
}

}  // namespace quandrel
