/*
 * Builds a GLSL program for one combination of masking, recolouring and dissolving, so that plain
 * batches don't pay for effects they lack. FeaturesOf derives the combination from a batch, the
 * constructor compiles it, and Use makes the program current and hands it the batch's values and
 * textures. Colours stay multiplied by alpha throughout, as the pipeline's blending expects.
 */
#include "engine/gpu/shader.h"

#include <fmt/core.h>

#include "engine/gpu/gl.h"
#include "engine/window/display_error.h"

namespace quandrel {
namespace {

// Positions arrive in pixels. The stencil and noise points are affine in the position, so working
// them out at the corners and interpolating between them is exact.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
uniform vec4 toClipSpace;
uniform mat3x2 stencilFromPixels, noiseFromPixels;
out vec2 uv, stencilPoint, noisePoint;
out vec4 color;

void main() {
  gl_Position = vec4(position * toClipSpace.xy + toClipSpace.zw, 0.0, 1.0);
  uv = uvIn;
  color = colorIn;
  stencilPoint = stencilFromPixels * vec3(position, 1.0);
  noisePoint = noiseFromPixels * vec3(position, 1.0);
}
)";

// Flash and glow are scaled by the result's alpha to keep it premultiplied. For dissolving, `left`
// is at least 0.06 at amount 0, which leaves the picture whole, and at most 0 at amount 1, which
// removes it; between 0 and 0.06 lies the glowing rim. Stencil cover fades out across the shape's
// edge and is zero beyond it, and inverting gives one minus the cover. It comes last, so that it
// cuts the glow too.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture, stencil;
uniform vec4 flash, amounts;  // greyscale, dissolve
uniform vec4 stencilUv, stencilMiddle, stencilMiddleUv, stencilStyle;  // size, soft, inverted
in vec2 uv, stencilPoint, noisePoint;
in vec4 color;
out vec4 result;

float Hash(vec2 cell) {
  vec3 p = fract(cell.xyx * 0.1031);
  p += dot(p, p.yzx + 33.33);
  return fract((p.x + p.y) * p.z);
}

float Noise(vec2 point) {
  vec2 cell = floor(point), t = smoothstep(0.0, 1.0, fract(point));
  return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), t.x),
             mix(Hash(cell + vec2(0, 1)), Hash(cell + vec2(1, 1)), t.x), t.y);
}

vec2 Along(vec2 from, vec2 to) {
  return clamp((stencilPoint - from) / max(to - from, 1e-4), 0.0, 1.0);
}

float StencilCover() {
  vec2 size = stencilStyle.xy, low = stencilMiddleUv.xy, high = stencilMiddleUv.zw;
  vec2 at = low * Along(vec2(0), stencilMiddle.xy) + (1.0 - high) * Along(stencilMiddle.zw, size) +
            (high - low) * Along(stencilMiddle.xy, stencilMiddle.zw);
  float cover = texture(stencil, mix(stencilUv.xy, stencilUv.zw, at)).a;
  cover = mix(smoothstep(0.1, 0.9, cover), cover, stencilStyle.z);
  vec2 pixelsInside = min(stencilPoint, size - stencilPoint) / fwidth(stencilPoint);
  cover *= clamp(min(pixelsInside.x, pixelsInside.y) + 0.5, 0.0, 1.0);
  return abs(stencilStyle.w - cover);
}

void main() {
  vec4 texel = texture(picture, uv);
  result = texel * color;
#if RECOLOR
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), amounts.x);
  result.rgb = mix(result.rgb, flash.rgb * result.a, flash.a);
#endif
#if DISSOLVE
  float noise = 0.7 * Noise(noisePoint / 46.0) + 0.3 * Noise(noisePoint / 15.0);
  float left = noise - mix(-0.06, 1.0, amounts.y);
  result.rgb = mix(vec3(1.0, 0.85, 0.5) * result.a, result.rgb, smoothstep(0.02, 0.06, left));
  result *= smoothstep(0.0, 0.02, left);
#endif
#if STENCIL
  result *= StencilCover();
#endif
}
)";

// The heading goes first because `#version` must precede all other code. A compile error isn't
// read here: it makes the link fail, which the constructor reports.
void Attach(GLuint program, GLenum stage, const std::string& heading, const char* source) {
  const GLuint shader = glCreateShader(stage);
  const char* parts[]{heading.c_str(), source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

int Shader::FeaturesOf(const Batch& batch) {
  const Effects& effects = batch.effects;
  return (batch.stencil.texture != 0 ? kStencil : 0) |
         (effects.greyscale > 0 || effects.flash.a > 0 ? kRecolor : 0) |
         (effects.dissolve > 0 ? kDissolve : 0);
}

Shader::Shader(int features) : _features(features), _program(glCreateProgram()) {
  const std::string heading =
      fmt::format("#version 300 es\n#define STENCIL {}\n#define RECOLOR {}\n#define DISSOLVE {}\n",
                  features & kStencil, features & kRecolor, features & kDissolve);
  Attach(_program, GL_VERTEX_SHADER, heading, kVertexSource);
  Attach(_program, GL_FRAGMENT_SHADER, heading, kFragmentSource);
  glLinkProgram(_program);

  GLint linked = 0;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char reason[256] = "";
    glGetProgramInfoLog(_program, sizeof reason, nullptr, reason);
    // The destructor doesn't run when a constructor throws, so the program is released here, after
    // its log has been read.
    glDeleteProgram(_program);
    throw DisplayError(fmt::format("the graphics driver refused a shader: {}", reason));
  }
  glUseProgram(_program);
  // Uniforms belong to the program, so once is enough. `picture` keeps the default unit 0, and a
  // variant without a stencil gives location -1, which OpenGL ignores.
  glUniform1i(glGetUniformLocation(_program, "stencil"), 1);
}

Shader::~Shader() { glDeleteProgram(_program); }

void Shader::Use(const Batch& batch, Vec2 frameSize) const {
  glUseProgram(_program);
  // Maps pixels to the range -1 to 1: in a frame 800 wide, 0 goes to -1, 400 to 0 and 800 to 1.
  Set("toClipSpace", {2 / frameSize.x, 2 / frameSize.y}, {-1, -1});
  if (_features & (kRecolor | kDissolve)) {
    const Effects& effects = batch.effects;
    Set("amounts", {effects.greyscale, effects.dissolve}, {});
    Set("flash", {effects.flash.r, effects.flash.g}, {effects.flash.b, effects.flash.a});
    Set("noiseFromPixels", effects.noiseFromPixels);
  }
  if (_features & kStencil) {
    const Stencil& stencil = batch.stencil;
    Set("stencilFromPixels", stencil.fromPixels);
    Set("stencilUv", stencil.uv.min, stencil.uv.max);
    Set("stencilMiddle", stencil.middle.min, stencil.middle.max);
    Set("stencilMiddleUv", stencil.middleUv.min, stencil.middleUv.max);
    Set("stencilStyle", stencil.size, Vec2(stencil.soft, stencil.inverted));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, stencil.texture);
    // Unit 0 must be active again, or the picture bound below would replace the stencil.
    glActiveTexture(GL_TEXTURE0);
  }
  glBindTexture(GL_TEXTURE_2D, batch.texture);
}

void Shader::Set(const char* name, Vec2 first, Vec2 second) const {
  glUniform4f(glGetUniformLocation(_program, name), first.x, first.y, second.x, second.y);
}

void Shader::Set(const char* name, const Affine& transform) const {
  const auto& [x, y, origin] = transform;
  // Column by column, as OpenGL reads it: both axes, then the origin, which the shader's
  // `vec3(position, 1.0)` adds in full.
  const float columns[]{x.x, x.y, y.x, y.y, origin.x, origin.y};
  glUniformMatrix3x2fv(glGetUniformLocation(_program, name), 1, GL_FALSE, columns);
}

}  // namespace quandrel
