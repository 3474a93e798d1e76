#pragma once

#include <gtest/gtest.h>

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

// A picture counts its ink only: brushed over half of what shows of it, it is not done, and over
// all of it, it is. `brush` works the picture from its left edge to a share of its width.
template <class Brush>
void ExpectDoneOnlyWhenWhollyWorked(const Ref<EditableImage>& picture, Brush brush) {
  brush(0.5f);
  EXPECT_FALSE(picture->IsDone());
  brush(1.f);
  EXPECT_TRUE(picture->IsDone());
}

}  // namespace quandrel::playtest
