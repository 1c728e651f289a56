#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/TextureFormat.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace eng

namespace Kel {

// Base of the scene components that change a render texture the toy's material shows:
// they draw full-texture passes of materials made from the scene's shaders into working
// buffers and into the target. The effect owns what it makes here (its sheets and
// buffers) and destroys them with itself; the target and every texture handed in from
// outside are only ever forgotten.
class RenderTextureEffect : public eng::Behaviour {
  ENG_TYPE(RenderTextureEffect, eng::Behaviour)

 public:
  RenderTextureEffect();
  ~RenderTextureEffect() override;

  // The buffer format for a channel count: 4 gives 8-bit RGBA; 2 and 1 the first the device
  // supports of half float, float, then four-channel half float; any other count
  // four-channel half float.
  static eng::RenderTextureFormat BufferFormat(int componentCount);

  // One pass-1 blit (a copy of the source colour) with the effect's material.
  static void Copy(eng::Material* sheet, eng::Texture* src, eng::RenderTexture* dst);
  // Sets "ClearColor" on the clear material and blits with no source into rt.
  static void Clear(eng::Material* clearSheet, eng::RenderTexture* rt, const eng::Color& color);
  // Clears rt's colour (not its depth) directly, leaving no render target active.
  static void ClearRT(eng::RenderTexture* rt, const eng::Color& color);
  // Copy(initial -> work), then a pass-0 blit work -> initial: pass 0 reads the picture as it
  // was and writes the new one.
  static void DoubleBuffer(eng::Material* sheet, eng::RenderTexture* initial, eng::RenderTexture* work);

  void OnDestroy() override;

 protected:
  // A working buffer of this effect: no depth, linear, bilinear, clamped, made at once.
  eng::RenderTexture* AllocateBuffer(int componentCount, int width, int height);
  // A material of this effect from a shader of the scene; null (logged) without a shader.
  eng::Material* CreateSheet(eng::Shader* shader);
  // Destroys every sheet and buffer made above.
  void DestroyOwned();

 private:
  std::vector<std::shared_ptr<eng::Material>> sheets_;
  std::vector<std::shared_ptr<eng::RenderTexture>> buffers_;
};

}  // namespace Kel
