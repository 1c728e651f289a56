/*
 * Turns cameras and registered drawers into pixels. RunFrame draws the cameras with a target
 * texture first and then, if requested, RenderScreen draws the rest by depth and the overlay on
 * top. Each pass fills a reused DrawList from renderers or drawers, sorts it, and passes it to the
 * context's one rasterizer through Begin, Add and Flush. The context's drawing flag keeps camera
 * draws from nesting, since they share those lists, and its screenFrame tells whether this frame's
 * screen picture is already made.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/console/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Engine.h"
#include "engine/time/FrameProfiler.h"

namespace eng {
namespace {

// Without an engine there are no frames to count; EnsureScreenDrawn takes -2 to mean that no
// earlier picture can be reused.
int64_t CurrentFrame() { return Engine::HasCurrent() ? Engine::Current().time().frameCount : -2; }

// Into `out`, whose storage is reused from frame to frame.
void CamerasByDepth(RenderContext& ctx, bool withTarget, std::vector<Camera*>& out) {
  // Lower depths come first, so later cameras draw over them. Equal depths keep their order of
  // enabling, because the strict comparison never swaps them: depths 2, 0, 2 become 0, 2, 2 with
  // the same 2 still ahead.
  out.clear();
  for (Camera* c : ctx.cameras)
    if (c->isActiveAndEnabled() && (c->targetTexture() != nullptr) == withTarget) out.push_back(c);
  // Insertion sort: stable, in place, and the list is a handful long.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth() < out[j - 1]->depth(); --j) std::swap(out[j], out[j - 1]);
}

void SetLight(DrawConstants& base, RenderContext& ctx) {
  base.ambient = ctx.ambientLight;
  if (Light* light = Light::MainDirectional()) {
    // The direction points towards the light, against the way the light itself faces.
    base.lightDirection = (-light->transform()->forward()).normalized();
    base.lightColor = light->color() * light->intensity();
  } else {
    base.lightDirection = Vector3::zero();
    base.lightColor = Color(0, 0, 0, 1);
  }
}

}  // namespace

int RenderSystem::AddCameraDrawer(CameraDrawer drawer) {
  RenderContext& ctx = RenderContext::Get();
  const int id = ctx.nextDrawerId++;
  ctx.cameraDrawers.emplace_back(id, std::move(drawer));
  return id;
}

int RenderSystem::AddCameraPostDrawer(CameraPostDrawer drawer) {
  RenderContext& ctx = RenderContext::Get();
  const int id = ctx.nextDrawerId++;
  ctx.cameraPostDrawers.emplace_back(id, std::move(drawer));
  return id;
}

int RenderSystem::AddOverlayDrawer(OverlayDrawer drawer) {
  RenderContext& ctx = RenderContext::Get();
  const int id = ctx.nextDrawerId++;
  ctx.overlayDrawers.emplace_back(id, std::move(drawer));
  return id;
}

// The three kinds of drawer draw their ids from one counter, so an id matches in one list at most
// and the other two searches remove nothing. An unknown id is ignored.
void RenderSystem::RemoveDrawer(int id) {
  RenderContext& ctx = RenderContext::Get();
  std::erase_if(ctx.cameraDrawers, [id](const auto& d) { return d.first == id; });
  std::erase_if(ctx.cameraPostDrawers, [id](const auto& d) { return d.first == id; });
  std::erase_if(ctx.overlayDrawers, [id](const auto& d) { return d.first == id; });
}

Camera* RenderSystem::currentCamera() { return RenderContext::Get().currentCamera; }

const PixelBuffer& RenderSystem::screenImage() { return RenderContext::Get().screen().pixels(); }

void RenderSystem::CopyScreenTopDown(std::vector<uint8_t>& out) {
  const PixelBuffer& p = screenImage();
  const size_t row = size_t(p.width()) * 4;
  out.resize(row * size_t(p.height()));
  // Rows swap ends: in an image 3 rows high, row 0 is written to row 2 and row 2 to row 0.
  for (int y = 0; y < p.height(); ++y)
    std::memcpy(out.data() + size_t(p.height() - 1 - y) * row, p.bytes() + size_t(y) * row, row);
}

void RenderSystem::RenderCamera(Camera& camera, RenderTexture* target) {
  RenderContext& ctx = RenderContext::Get();
  if (ctx.drawing) {
    Console::Error("Camera.Render: '" + camera.name() + "' asked to draw while another camera draws");
    return;
  }
  RenderTexture* rt = target ? target : camera.targetTexture();
  RenderTexture& dst = rt ? *rt : ctx.screen();
  PixelBuffer& color = dst.colorBuffer();
  // The buffer stays empty when the texture could not be created, for instance in an unsupported
  // format.
  if (color.empty()) return;
  std::vector<float>& depth = dst.depthBuffer();
  const float w = float(color.width()), h = float(color.height());
  const Rect& vr = camera.rect();
  RasterTarget t;
  t.color = &color;
  t.depth = depth.empty() ? nullptr : &depth;
  // Edges are rounded to the nearest pixel, so viewports that share an edge neither overlap nor
  // leave a gap. At a width of 101 an edge at 0.5 gives 50.5 + 0.5 = 51: the left viewport ends
  // before pixel 51 and the right one starts there.
  t.x0 = int(std::clamp(vr.xMin(), 0.0f, 1.0f) * w + 0.5f);
  t.x1 = int(std::clamp(vr.xMax(), 0.0f, 1.0f) * w + 0.5f);
  t.y0 = int(std::clamp(vr.yMin(), 0.0f, 1.0f) * h + 0.5f);
  t.y1 = int(std::clamp(vr.yMax(), 0.0f, 1.0f) * h + 0.5f);
  if (t.x1 <= t.x0 || t.y1 <= t.y0) return;

  ProfileScope section(ProfileScope::Current(), rt ? "texture camera " : "camera ", camera.name());
  // Set only after the early returns above, which would otherwise leave it on and block every
  // later camera.
  ctx.drawing = true;
  Camera* previous = ctx.currentCamera;
  ctx.currentCamera = &camera;
  DrawList& list = ctx.cameraDrawList();
  list.requests.clear();
  list.base = DrawConstants();
  list.base.view = camera.worldToCameraMatrix();
  list.base.projection = camera.projectionMatrix();
  list.base.viewProjection = list.base.projection * list.base.view;
  list.base.cameraPosition = camera.transform()->position();
  SetLight(list.base, ctx);
  // Copies, as drawing may enable or disable renderers and drawers.
  std::vector<Renderer*>& renderers = ctx.renderersDrawn;
  renderers = ctx.renderers;
  for (Renderer* r : renderers) {
    if (!r->alive() || !r->isActiveAndEnabled()) continue;
    const int layer = r->gameObject()->layer();
    // Layer 5 is drawn when bit 5 of the mask is set. A layer outside 0 to 31 has no bit, so it
    // skips the test and is drawn.
    if (layer >= 0 && layer < 32 && !(camera.cullingMask() & (1 << layer))) continue;
    r->CollectDraws(camera, list);
    r->SetVisible(true);
  }
  auto& drawers = ctx.cameraDrawersCalled;
  drawers = ctx.cameraDrawers;
  for (const auto& d : drawers) d.second(camera, list);
  list.Sort();

  const CameraClearFlags flags = camera.clearFlags();
  const bool clearColor = flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
  // Flags other than the three named here clear depth but keep colour, which lets a camera draw on
  // top of the picture of an earlier one.
  const bool clearDepth = flags != CameraClearFlags::Nothing;
  Rasterizer& raster = ctx.rasterizer();
  raster.Begin(t, clearColor, camera.backgroundColor(), clearDepth);
  // Items only point to their vertex and index arrays, so those must stay alive and unmoved until
  // Flush returns.
  for (const DrawRequest& r : list.requests) raster.Add(r.item);
  raster.Flush();
  // The drawing flag is still set here, so a post drawer that calls RenderCamera gets an error and
  // no picture.
  auto& postDrawers = ctx.cameraPostDrawersCalled;
  postDrawers = ctx.cameraPostDrawers;
  for (const auto& d : postDrawers) d.second(camera, t);
  dst.MarkContentChanged();
  ctx.currentCamera = previous;
  ctx.drawing = false;
}

void RenderSystem::RenderScreen() {
  RenderContext& ctx = RenderContext::Get();
  // A request made from within a camera's draw is dropped silently, and screenFrame stays as it
  // was.
  if (ctx.drawing) return;
  RenderTexture& screen = ctx.screen();
  std::vector<Camera*>& cameras = ctx.screenCameras;
  CamerasByDepth(ctx, false, cameras);
  // Without cameras the screen starts black: the overlay's flush clears it, on all tiles
  // at once, or, without an overlay, one fill does.
  const bool clearToBlack = cameras.empty();
  if (clearToBlack && ctx.overlayDrawers.empty()) screen.colorBuffer().Fill(Color::black());
  for (Camera* c : cameras) RenderCamera(*c);
  if (!ctx.overlayDrawers.empty()) {
    ProfileScope section(ProfileScope::Current(), "ui");
    PixelBuffer& color = screen.colorBuffer();
    const int w = color.width(), h = color.height();
    DrawList& list = ctx.overlayDrawList();
    list.requests.clear();
    list.base = DrawConstants();
    // Maps pixels straight to the screen: at a width of 750, x = 0 lands on the left edge, 375 in
    // the middle and 750 on the right edge.
    list.base.projection = Matrix4x4::Ortho(0.0f, float(w), 0.0f, float(h), -1000.0f, 1000.0f);
    list.base.viewProjection = list.base.projection;
    list.base.cameraPosition = Vector3(float(w) * 0.5f, float(h) * 0.5f, -1000.0f);
    SetLight(list.base, ctx);
    auto& drawers = ctx.overlayDrawersCalled;
    drawers = ctx.overlayDrawers;
    for (const auto& d : drawers) d.second(list, w, h);
    list.Sort();
    // No depth buffer is given, so the order left by Sort decides what covers what.
    RasterTarget t{&color, nullptr, 0, 0, w, h};
    // Over a plain black screen that nobody wrote since, only what changed is drawn again.
    const bool baseUnchanged =
        clearToBlack && ctx.overlayScreen == &screen && screen.contentVersion() == ctx.overlayScreenVersion;
    if (ctx.overlayCache.Prepare(list, w, h, baseUnchanged, t)) {
      Rasterizer& raster = ctx.rasterizer();
      raster.Begin(t, clearToBlack, Color::black(), false);
      for (const DrawRequest& r : list.requests) raster.Add(r.item);
      raster.Flush();
    }
  }
  // The version is stored after this call, so the overlay's own draw does not count as a foreign
  // write. A later change by someone else makes the versions differ, and the next overlay draw
  // then gets baseUnchanged as false.
  screen.MarkContentChanged();
  ctx.overlayScreen = &screen;
  ctx.overlayScreenVersion = screen.contentVersion();
  ctx.screenFrame = CurrentFrame();
}

void RenderSystem::InvalidateOverlay() { RenderContext::Get().overlayCache.Invalidate(); }

void RenderSystem::EnsureScreenDrawn(RenderContext& ctx) {
  if (ctx.screenFrame == CurrentFrame() && ctx.screenFrame != -2) return;
  RenderScreen();
}

void RenderSystem::RunFrame(RenderContext& ctx) {
  const int64_t frame = CurrentFrame();
  ctx.SweepTemporaries(frame);
  // Visibility is this frame's: renderers drawn below (or by a capture earlier in the
  // frame) are marked again.
  if (ctx.screenFrame != frame)
    for (Renderer* r : ctx.renderers) r->SetVisible(false);
  // These go before the screen, so that whatever shows their textures there gets this frame's
  // picture.
  std::vector<Camera*>& cameras = ctx.targetCameras;
  CamerasByDepth(ctx, true, cameras);
  {
    // Cameras drawing into textures serve effects (the fluid's, the paint's).
    ProfileScope section(ProfileScope::Current(), "effects");
    for (Camera* c : cameras) RenderCamera(*c);
  }
  // A capture earlier in the frame may have drawn the screen already; the frame check avoids
  // drawing it twice.
  if (Engine::HasCurrent() && Engine::Current().renderRequested && ctx.screenFrame != frame) RenderScreen();
}

}  // namespace eng
