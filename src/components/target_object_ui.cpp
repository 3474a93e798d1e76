/*
 * Flies a found thing's picture from its place in the scene into this card. Initialize moves the
 * whole frame with the picture inside it and then makes the card bounce, while
 * InitializeNoMaskTarget moves the picture alone by way of a close-up. Both set the sprite first,
 * raise the sorting of the moving part for the flight and restore it on landing.
 */
#include "components/target_object_ui.h"

#include <algorithm>

#include "core/ui_extensions.h"

namespace quandrel {
namespace {

constexpr Vec2 kSlotSize{130, 130};
// A separate picture keeps this much of its frame clear all round.
constexpr float kFrameMargin = 0.12f;

}  // namespace

REGISTER_COMPONENT(TargetObjectUI);

void TargetObjectUI::Initialize(Ref<Node> contentRect, Ref<Node> targetRect, Sprite targetSprite,
                                bool isSeparateObj) {
  ShowPicture(targetSprite);
  // Has to follow ShowPicture, which sets the native size that the fit starts from.
  if (isSeparateObj) FitInsideFrame();
  // Measured from the picture's own middle, so that it holds however the picture is panned.
  if (!isSeparateObj) {
    // The target's offset from the content's middle is applied in reverse. A target 200 to the
    // right of it moves the picture 200 to the left, which brings the target to the middle of the
    // frame.
    _contentImg->SetLocalPosition(contentRect->AnchoredPosition() +
                                  contentRect->LocalRect().Center() -
                                  UIExtensions::SwitchToRectTransform(targetRect, contentRect));
  }
  SetFlying(_maskImgRect, true);
  // The frame jumps onto the target, and the tween then brings its anchored position back to zero,
  // its place in the card.
  _maskImgRect->SetPosition(targetRect->Position());
  MoveAnchored(_maskImgRect, {}, 0.3f).SetEase(Ease::Linear).OnComplete([this] {
    SetFlying(_maskImgRect, false);
    Sequence()
        .Append(ScaleTo(this, 1.1f, 0.3f).SetEase(Ease::InOutQuint))
        .Append(ScaleTo(this, 1, 0.3f).SetEase(Ease::OutQuart));
  });
}

void TargetObjectUI::InitializeNoMaskTarget(Ref<Node> targetRect, Sprite targetSprite,
                                            Vec2 centerPos, int count) {
  ShowPicture(targetSprite);
  SetFlying(_contentImg, true);
  _contentImg->SetPosition(targetRect->Position());

  // Half a second to the close-up at double scale, half a second of rest and half a second into
  // the card make 1.5 seconds.
  const Tween flight = Sequence()
                           .Append(Move(_contentImg, centerPos, 0.5f).SetEase(Ease::Linear))
                           .Join(ScaleTo(_contentImg, 2, 0.5f).SetEase(Ease::Linear))
                           .AppendInterval(0.5f)
                           .Append(MoveAnchored(_contentImg, {}, 0.5f).SetEase(Ease::Linear))
                           .Join(ScaleTo(_contentImg, 1, 0.5f).SetEase(Ease::Linear));
  const Vec2 size = _contentImg->Size();
  // The sums of the sides are compared, with 260 for the slot. A picture of 200 by 100 makes 300
  // and is resized; one of 150 by 100 makes 250 and keeps its native size.
  if (size.x + size.y > kSlotSize.x + kSlotSize.y) {
    _contentImg->preserveAspect = true;
    // Joined after the last Append, so the picture shrinks on its way into the card and not during
    // the close-up.
    flight.Join(Resize(_contentImg, kSlotSize, 0.5f));
  }
  flight.OnComplete([this, count] {
    if (_txtCountObject) _txtCountObject->SetText(std::to_string(count));
    SetFlying(_contentImg, false);
  });
}

void TargetObjectUI::ShowPicture(Sprite sprite) {
  _contentImg->SetSprite(sprite);
  _contentImg->SetNativeSize();
  _maskImgRect->Show();
}

void TargetObjectUI::FitInsideFrame() {
  const Vec2 room = _maskImgRect->Size() * (1 - 2 * kFrameMargin);
  const Vec2 size = _contentImg->Size();
  // An empty picture would make the divisions below divide by zero.
  if (size.x <= 0 || size.y <= 0) return;
  // The 1 keeps a small picture from being enlarged. In a frame of 100 by 100 the margins leave 76
  // by 76, so a picture of 152 by 76 is scaled by 0.5 to 76 by 38.
  const float scale = std::min({room.x / size.x, room.y / size.y, 1.0f});
  _contentImg->SetSize(size * scale);
}

void TargetObjectUI::SetFlying(Ref<Node> part, bool flying) {
  part->SetSorting(flying ? Sorting{SortingLayer::Drag, 500} : Sorting{});
}

}  // namespace quandrel
