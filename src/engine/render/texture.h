#pragma once

#include "engine/assets/bitmap.h"

namespace quandrel {

class Node;

// Pixels that the game makes or changes as it runs, for an Image or a MeshGraphic to show.
class Texture {
 public:
  explicit Texture(Bitmap pixels = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return _pixels.width; }
  int Height() const { return _pixels.height; }
  const Bitmap& Pixels() const { return _pixels; }
  // What is changed through this shows in the next frame drawn. Ask again for each change.
  Bitmap& Edit();
  // The same for a change within those rows, which are then all that goes to the GPU.
  Bitmap& EditRows(int first, int end);
  // The first and the end of the rows that have changed since that version.
  std::pair<int, int> ChangedRows(uint32_t since) const;

  // Becomes a picture of what the object and all under it draw inside its rectangle, as sharp as
  // the screen. The object itself may be hidden. With no renderer the picture is clear.
  void Photograph(const Node& subject);

  uint32_t Id() const { return _id; }
  uint32_t Version() const { return _version; }

 private:
  Bitmap _pixels;
  uint32_t _id;
  uint32_t _version = 1;
  uint32_t _wholeVersion = 1;
  std::vector<uint32_t> _rowVersions;
};

}  // namespace quandrel
