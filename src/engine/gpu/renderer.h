#pragma once

#include <memory>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/base/per_engine.h"

namespace quandrel {

class Node;
class Window;

// Draws the running Engine's canvas. It changes nothing in the scene.
class Renderer : public PerEngine<Renderer> {
 public:
  struct Statistics {
    int drawCalls = 0;  // of the last frame
    int texturePages = 0;
    int64_t listsMade = 0;  // draw lists, one a frame in which something may have changed
  };

  explicit Renderer(Window& window);
  ~Renderer();

  // Draws and shows a frame, unless it would be the same as the last. True if it did.
  bool DrawFrame();
  // Waits until the GPU has done all that it was given.
  void Finish();

  // The canvas as it is now, at the screen's size.
  Bitmap Screenshot();
  // The frame as DrawFrame last left it: what the window shows.
  Bitmap LastFrame();
  // What it should be: the shapes that it last drew, drawn again whole.
  Bitmap LastFrameRedrawn();
  // What is on and under the object, inside its rectangle, on a clear background.
  Bitmap Photograph(const Node& subject, int width, int height);

  Statistics GetStatistics() const;
  static std::string GpuName();

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace quandrel
