#pragma once

#include "engine/render/image.h"

namespace quandrel {

// How much of a to-do list is done. Its piece is <ToDoBar>.
class ProgressBar : public Component {
 public:
  // Fills to that share, and fades away once it is full.
  void ShowDone(int done, int total, float delay = 0);

 private:
  FIELD(Ref<Image>, _filling);
};

}  // namespace quandrel
