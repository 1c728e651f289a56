#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/render/TextureSampler.h"

namespace eng {

class Material;
class Texture;
class PixelBuffer;

constexpr int kMaxVaryings = 12;

enum class BlendFactor {
  Zero, One, SrcColor, OneMinusSrcColor, SrcAlpha, OneMinusSrcAlpha,
  DstColor, OneMinusDstColor, DstAlpha, OneMinusDstAlpha,
};
enum class CullMode { Off, Front, Back };
enum class CompareFunction { Always, Never, Less, LessEqual, Equal, GreaterEqual, Greater, NotEqual };

// result = source × src + destination × dst, per colour and alpha.
struct BlendState {
  bool enabled = false;
  BlendFactor src = BlendFactor::One;
  BlendFactor dst = BlendFactor::Zero;
  BlendFactor srcAlpha = BlendFactor::One;
  BlendFactor dstAlpha = BlendFactor::Zero;

  static BlendState Opaque() { return {}; }
  static BlendState AlphaBlend() {
    return {true, BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, BlendFactor::One,
            BlendFactor::OneMinusSrcAlpha};
  }
  static BlendState Premultiplied() {
    return {true, BlendFactor::One, BlendFactor::OneMinusSrcAlpha, BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
  }
  static BlendState Additive() {
    return {true, BlendFactor::SrcAlpha, BlendFactor::One, BlendFactor::Zero, BlendFactor::One};
  }
  static BlendState Multiply() {
    return {true, BlendFactor::DstColor, BlendFactor::Zero, BlendFactor::DstAlpha, BlendFactor::Zero};
  }
  bool isStandardAlpha() const {
    return enabled && src == BlendFactor::SrcAlpha && dst == BlendFactor::OneMinusSrcAlpha;
  }
};

// One vertex as the mesh gives it (missing streams read as defaults: normal up, white).
struct VertexInput {
  Vector3 position;
  Vector3 normal{0, 1, 0};
  Vector4 tangent{1, 0, 0, 1};
  Vector2 uv;
  Vector2 uv2;
  Color color{1, 1, 1, 1};
};

// Clip-space position and the values interpolated across the triangle.
struct VertexOutput {
  Vector4 position;
  float varyings[kMaxVaryings];
};

// What the pass functions of one draw read: transforms, the light, and the material's
// values resolved once per draw by the pass's bind function.
struct DrawConstants {
  Matrix4x4 model;
  Matrix4x4 view;
  Matrix4x4 projection;
  Matrix4x4 viewProjection;
  Matrix4x4 modelViewProjection;
  Matrix4x4 normalMatrix;       // object to world for normals
  Vector3 cameraPosition;
  Vector3 lightDirection;       // world, unit, pointing toward the light; zero without a light
  Color lightColor{0, 0, 0, 1};  // colour × intensity
  Color ambient{0.2f, 0.2f, 0.2f, 1};
  const Material* material = nullptr;
  // Filled by the bind function from the material's properties.
  TextureSampler textures[4];
  Color colors[4];
  Vector4 vectors[4];
  float floats[8] = {};
};

// A run of neighbouring pixels of one row of one triangle. Varyings are perspective
// corrected, `count` values each. The pixel function writes r, g, b, a for each pixel and
// may clear keep[i] to discard a pixel. Every array holds `paddedCount` values (count
// rounded up to a whole group of eight), so a pixel function may work in whole groups;
// what it writes past `count` is ignored.
struct PixelSpan {
  int x = 0;
  int y = 0;
  int count = 0;
  int paddedCount = 0;
  const float* varyings[kMaxVaryings] = {};
  float* r = nullptr;
  float* g = nullptr;
  float* b = nullptr;
  float* a = nullptr;
  uint8_t* keep = nullptr;
};

using VertexFunction = void (*)(const DrawConstants&, const VertexInput&, VertexOutput&);
using PixelFunction = void (*)(const DrawConstants&, PixelSpan&);
using BindFunction = void (*)(const Material&, DrawConstants&);

// What an image pass (a Blit) sees.
struct ImageContext {
  const Material* material = nullptr;
  const Texture* source = nullptr;         // the blit's source, also set as "_MainTex"
  TextureSampler sourceSampler;            // with "_MainTex"'s scale and offset
  const PixelBuffer* destination = nullptr;  // as it was before the pass
  int width = 0;                           // of the destination
  int height = 0;
  // The material's values as the pass's bind function resolved them, once per pass, so
  // the rows need no look-ups by name; untouched without a bind function.
  DrawConstants constants;
};

// Fills out[0 .. x1 - x0) for pixels x0..x1-1 of row y. Rows run on several threads at
// once, so a kernel must only read shared state.
using ImageRowKernel = std::function<void(const ImageContext&, int y, int x0, int x1, Color* out)>;
// The same writing packed 8-bit RGBA (red in the low byte) straight into the destination
// row, for passes that can do better than computing every pixel as colours (copying what
// they leave alone, say).
using ImageRowKernel8 = std::function<void(const ImageContext&, int y, int x0, int x1, uint32_t* out)>;

// One pass of a shader: either an image kernel (for blits) or vertex and pixel
// functions (for drawing; blits then draw a full-screen quad), with its fixed state. The
// bind function serves both: it fills the draw's constants, or an image pass's.
struct ShaderPass {
  std::string name;
  ImageRowKernel imageKernel;
  // Optional: runs instead of imageKernel when the destination is 8-bit RGBA and the pass
  // does not blend; imageKernel serves every other destination.
  ImageRowKernel8 imageKernel8;
  VertexFunction vertex = nullptr;
  PixelFunction pixel = nullptr;
  BindFunction bind = nullptr;
  int varyingCount = 0;
  BlendState blend;
  CullMode cull = CullMode::Back;
  CompareFunction depthTest = CompareFunction::LessEqual;
  bool depthWrite = true;
  // Set when the pixel function never clears keep and each pixel's colour depends only on
  // that pixel (its varyings, position and the constants): opaque draws of such a pass
  // are then shaded only where they stay visible.
  bool keepsAllPixels = false;
  // Whether the pixel function reads the span's x and y. When it does not, one span may
  // hold the pixels of several rows of a triangle (x and y then name the first one).
  bool readsPosition = true;
  // Set when a draw's pixels depend only on its constants, geometry and the contents of
  // the constants' textures (nothing read at drawing time from elsewhere): an unchanged
  // draw of such a pass need not be drawn again over an unchanged picture.
  bool dependsOnlyOnInputs = false;
  // Set when the vertex function places each vertex at modelViewProjection × position: a
  // draw whose positions all lie beyond one side of the view then makes no pixel and is
  // skipped whole, its vertices not even run.
  bool placesByModelViewProjection = false;

  bool drawable() const { return vertex != nullptr && pixel != nullptr; }

  // A per-pixel kernel wrapped as a row kernel: fn(context, uv of the pixel centre, x, y).
  template <class Fn>
  static ImageRowKernel PerPixel(Fn fn) {
    return [fn](const ImageContext& c, int y, int x0, int x1, Color* out) {
      const float v = (float(y) + 0.5f) / float(c.height);
      const float du = 1.0f / float(c.width);
      for (int x = x0; x < x1; ++x) out[x - x0] = fn(c, Vector2((float(x) + 0.5f) * du, v), x, y);
    };
  }
};

}  // namespace eng
