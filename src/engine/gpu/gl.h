#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace quandrel::gl {

// Filtered, and clamped at its edges.
GLuint NewTexture();
// With no pixels, the texture's are undefined.
void SetPixels(GLuint texture, int width, int height, const Pixel* pixels);
void SetPart(GLuint texture, int left, int top, const Bitmap& part);
void SetRows(GLuint texture, const Bitmap& whole, int first, int end);

// Somewhere to draw other than the window.
class Framebuffer {
 public:
  Framebuffer();
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;

  // What it holds is lost when its size changes.
  void Bind(int width, int height);
  GLuint Texture() const { return _texture; }
  // Copies these parts of it, in pixels from the bottom left, into the window's framebuffer, which
  // is left bound.
  void CopyToWindow(std::span<const Rect> parts) const;

 private:
  GLuint _framebuffer = 0;
  GLuint _texture = 0;
  int _width = 0;
  int _height = 0;
};

// Of the framebuffer that is bound.
Bitmap ReadPixels(int width, int height);

}  // namespace quandrel::gl
