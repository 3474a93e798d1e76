#pragma once

#include "engine/gpu/draw_list.h"

namespace quandrel {

// The one shader, compiled with only the features that a batch needs.
class Shader {
 public:
  enum Feature { kStencil = 1, kRecolor = 2, kDissolve = 4 };
  static constexpr int kVariants = 8;
  static int FeaturesOf(const Batch& batch);

  // Throws DisplayError if the driver refuses it.
  explicit Shader(int features);
  ~Shader();
  Shader(const Shader&) = delete;

  void Use(const Batch& batch, Vec2 frameSize) const;

 private:
  void Set(const char* name, Vec2 first, Vec2 second) const;
  void Set(const char* name, const Affine& transform) const;

  int _features;
  uint32_t _program;
};

}  // namespace quandrel
