#pragma once

#include "levels/kit/makeover/editable_image.h"
#include "playtest/level/level_run.h"

namespace quandrel::playtest {

// Brushes the picture with a tip, row by row `rowStep` world units apart, from its left edge to
// `share` of its width, a frame at each end of a row.
inline void BrushPicture(Session& session, Ref<EditableImage> picture, Ref<Object> tip, float share,
                         float rowStep) {
  picture->Init(tip);
  const Rect box = picture->WorldBounds();
  for (float y = box.min.y; y <= box.max.y; y += rowStep) {
    for (const float x : {box.min.x, box.min.x + box.Width() * share}) {
      tip->SetPosition({x, y});
      session.Frame();
    }
  }
}

}  // namespace quandrel::playtest
