#include "components/image_pin_two_point.h"

namespace quandrel {
namespace {

constexpr float kSamePoint = 1e-4f;  // world units

}  // namespace

REGISTER_COMPONENT(ImagePinTwoPoint);

void ImagePinTwoPoint::OnLoaded() {
  if (!image) image = fields::ComponentOf<Image>(GetObject());
}

void ImagePinTwoPoint::Tick() {
  if (!_interactable || !firstPin.IsSet() || !secondPin.IsSet()) return;
  const Vec2 span = PinSpan();
  const Vec2 wanted = secondPin.pinTo->Position() - firstPin.pinTo->Position();
  // Points that coincide have no direction, and an image scaled to nothing could never grow back.
  if (span.Length() > kSamePoint && wanted.Length() > kSamePoint) {
    image->SetScale(image->Scale() * (wanted.Length() / span.Length()));
    image->SetRotation(image->Rotation() + DeltaAngle(span.Angle(), wanted.Angle()));
  }
  image->SetPosition(image->Position() + firstPin.pinTo->Position() -
                     firstPin.localPin->Position());
}

}  // namespace quandrel
