#pragma once
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace eng {

class Material;
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;

// Image operations on render targets. A null destination is the screen. Afterwards the
// destination is the active render texture.
class Graphics {
 public:
  // A plain copy (scaled to the destination's size, bilinear).
  static void Blit(Texture* source, RenderTexture* destination);
  static void Blit(Texture* source, RenderTexture* destination, const Vector2& scale, const Vector2& offset);
  // Runs the material's passes (pass -1: all, in order) over the destination with
  // "_MainTex" set to the source (which may be null).
  static void Blit(Texture* source, RenderTexture* destination, Material* material, int pass = -1);
  // Onto the active render texture (the screen when none is active).
  static void Blit(Texture* source, Material* material, int pass = -1);

  // Draws a mesh into the active target now (the screen when none is active), with the
  // given view-projection (identity: the mesh is in clip space; an orthographic matrix maps
  // pixels or uv space). All passes when pass is -1. The target's depth buffer is used
  // when it has one.
  static void DrawMeshNow(const Mesh& mesh, const Matrix4x4& model, const Matrix4x4& viewProjection,
                          Material* material, int pass = -1, int subMesh = 0);

  // Copies a rectangle of the active target into a texture (see Texture2D::ReadPixels).
  static void ReadPixels(Texture2D& destination, const Rect& source, int destX, int destY);
  // Clears the active target (the screen when none is active).
  static void ClearRenderTarget(bool clearDepth, bool clearColor, const Color& color);
};

}  // namespace eng
