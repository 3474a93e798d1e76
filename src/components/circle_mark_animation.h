#pragma once

#include "engine/render/image.h"

namespace quandrel {

// Draws a filled image the rest of the way whenever it is shown.
class CircleMarkAnimation : public Component {
 protected:
  void OnLoaded() override { _image = fields::ComponentOf<Image>(GetObject()); }
  void OnActivate() override;

 private:
  Ref<Image> _image;
};

}  // namespace quandrel
