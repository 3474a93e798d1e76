/*
 * Wraps the OpenGL ES calls that fill textures, draw into an offscreen framebuffer, and copy or
 * read back its pixels. SetPixels allocates a texture's storage, which SetPart and SetRows then
 * need to overwrite a region. The functions change global GL state: the texture or framebuffer
 * they bind stays bound.
 */
#include "engine/gpu/gl.h"

#include <algorithm>

namespace quandrel::gl {

GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter expects mipmaps, and without them the texture would be
  // incomplete, as only level 0 is ever filled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void SetPixels(GLuint texture, int width, int height, const Pixel* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void SetPart(GLuint texture, int left, int top, const Bitmap& part) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, part.width, part.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  part.pixels.data());
}

// `end` is exclusive: 2 and 5 upload rows 2, 3 and 4. Rows go at full width because GL reads them
// as one unbroken run.
void SetRows(GLuint texture, const Bitmap& whole, int first, int end) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, whole.width, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                  &whole.At(0, first));
}

Framebuffer::Framebuffer() : _texture(NewTexture()) { glGenFramebuffers(1, &_framebuffer); }

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
}

void Framebuffer::Bind(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  if (width == _width && height == _height) return;
  _width = width;
  _height = height;
  // Storage is allocated on the first Bind and on each change of size, so repeated calls with one
  // size merely bind.
  SetPixels(_texture, width, height, nullptr);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
}

void Framebuffer::CopyToWindow(std::span<const Rect> parts) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The scissor test also limits blits, so one left on would cut the parts. It stays off
  // afterwards.
  glDisable(GL_SCISSOR_TEST);
  for (const Rect& part : parts) {
    const int left = part.min.x, bottom = part.min.y, right = part.max.x, top = part.max.y;
    glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap ReadPixels(int width, int height) {
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL gives the bottom row first, so rows are swapped end for end; of 5 rows, 0 and 4, then 1 and
  // 3, trade places and 2 stays.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + width, &bitmap.At(0, height - 1 - y));
  return bitmap;
}

}  // namespace quandrel::gl
