/*
 * Gives one material property a picture of its own that can be painted, and tells listeners what
 * each operation did to it. Painting, filling, clearing and resetting go through Current(), which
 * makes the texture on demand, then write its colour buffer and end in AfterDab or AfterRewrite.
 * The former passes on the texels logged in changes_, the latter only says that the whole picture
 * is new. Slot, property name and size shape the texture as it is made, so they must be set before
 * first use.
 */
#include "pkg/texpaint/PaintableTexture.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameProfiler.h"
#include "pkg/texpaint/Dab.h"
#include "pkg/texpaint/Paintable.h"
#include "pkg/texpaint/TextureListener.h"

namespace pkg::texpaint {

ENG_REGISTER(PaintableTexture) { PaintableTexture::DescribeFields(b); }

// The fields are bound by member pointer, so values that arrive this way skip the clamping in
// SetSlot, SetCoord and SetSize.
void PaintableTexture::DescribeFields(eng::TypeBuilder<PaintableTexture>& b) {
  b.Field("slot", &PaintableTexture::slot_)
      .Field("group", &PaintableTexture::group_)
      .Field("propertyName", &PaintableTexture::propertyName_)
      .Field("coord", &PaintableTexture::coord_)
      .Field("width", &PaintableTexture::width_)
      .Field("height", &PaintableTexture::height_)
      .Field("startColor", &PaintableTexture::startColor_);
}

PaintableTexture::PaintableTexture() = default;
PaintableTexture::~PaintableTexture() = default;

void PaintableTexture::SetSize(int width, int height) {
  if (texture_) {
    eng::Console::Warning("PaintableTexture: the size is fixed once the texture is made");
    return;
  }
  // Negative sizes become 0, which Create resolves for each axis by itself.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
}

// Null as well until Current() has made the texture.
eng::Material* PaintableTexture::material() const { return material_.get(); }

Paintable* PaintableTexture::paintable() const {
  return gameObject() ? gameObject()->GetComponent<Paintable>() : nullptr;
}

eng::RenderTexture* PaintableTexture::Current() {
  // Create fails only without a game object and then leaves texture_ empty, so a later call tries
  // again.
  if (!texture_ && !Create()) return nullptr;
  return texture_.get();
}

bool PaintableTexture::Create() {
  if (!gameObject()) return false;
  if (!paintable()) gameObject()->AddComponent<Paintable>();
  eng::Material* shown = nullptr;
  if (eng::Renderer* r = gameObject()->GetComponent<eng::Renderer>()) {
    std::vector<eng::Material*> own = r->materials();
    // A negative slot turns into a huge size_t and fails this test just like a slot past the end.
    if (size_t(slot_) < own.size()) shown = own[size_t(slot_)];
  }
  // Only the display is lost here: the texture is still made, can be painted and reports to
  // listeners.
  if (!shown)
    eng::Console::Warning("PaintableTexture on '" + gameObject()->name() + "': the renderer has no material in slot " +
                          std::to_string(slot_) + "; the painting will not show");
  material_ = eng::Ref<eng::Material>(shown);
  // Has to be read before the material is given the new texture below; sizing, Reset and OnDestroy
  // all rely on it.
  original_ = eng::Ref<eng::Texture>(shown ? shown->GetTexture(propertyName_) : nullptr);
  int w = width_, h = height_;
  // With width_ 256 and height_ 0, a 1024×1024 picture gives 256×1024, and no picture gives
  // 256×512.
  if (w <= 0) w = original_ ? original_->width() : kDefaultSize;
  if (h <= 0) h = original_ ? original_->height() : kDefaultSize;
  texture_ = std::make_shared<eng::RenderTexture>(std::max(1, w), std::max(1, h), 0, eng::RenderTextureFormat::ARGB32);
  texture_->SetName(gameObject()->name() + " " + propertyName_ + " (painted)");
  texture_->SetWrapMode(original_ ? original_->wrapMode() : eng::TextureWrapMode::Clamp);
  texture_->SetFilterMode(original_ ? original_->filterMode() : eng::FilterMode::Bilinear);
  texture_->Create();
  // The picture is filled before the material shows it, and listeners are told last, when texture_
  // is complete and Current() simply returns it.
  StartPicture();
  if (shown) shown->SetTexture(propertyName_, texture_.get());
  AfterRewrite();
  return true;
}

// Neither marks the texture changed nor tells listeners; both callers follow it with AfterRewrite.
void PaintableTexture::StartPicture() {
  if (original_) {
    // Blit leaves its destination active; painting must not move the render target.
    eng::RenderTexture* active = eng::RenderTexture::active();
    eng::Graphics::Blit(original_.get(), texture_.get());
    eng::RenderTexture::SetActive(active);
  } else {
    texture_->colorBuffer().Fill(startColor_);
  }
}

void PaintableTexture::PaintCircle(const eng::Vector2& uv, float radius, const Brush& brush) {
  eng::ProfileScope section(eng::ProfileScope::Current(), "effects");
  // If this makes the texture, listeners hear OnTextureRewritten before they hear of the dab's
  // texels.
  eng::RenderTexture* rt = Current();
  if (!rt) return;
  changes_.clear();
  // The log is asked for only when someone listens; AfterDab depends on the same condition.
  Dab::Circle(rt->colorBuffer(), uv, radius, brush, listeners_.empty() ? nullptr : &changes_);
  AfterDab();
}

void PaintableTexture::PaintBall(const eng::Vector3& centre, float radius, const Brush& brush, DabScratch& scratch) {
  eng::ProfileScope section(eng::ProfileScope::Current(), "effects");
  eng::RenderTexture* rt = Current();
  Paintable* owner = paintable();
  if (!rt || !owner) return;
  const int subMesh = owner->SubMeshOfSlot(slot_);
  const SurfaceTriangles surface = owner->Surface(subMesh, coord_);
  // No triangles for this sub-mesh and coordinate set: nothing is painted and nobody is told.
  if (!surface.indices) return;
  changes_.clear();
  Dab::Sphere(rt->colorBuffer(), surface, centre, radius, brush, scratch, listeners_.empty() ? nullptr : &changes_);
  AfterDab();
}

void PaintableTexture::Fill(const Brush& brush) {
  eng::ProfileScope section(eng::ProfileScope::Current(), "effects");
  eng::RenderTexture* rt = Current();
  if (!rt) return;
  Dab::Fill(rt->colorBuffer(), brush);
  AfterRewrite();
}

void PaintableTexture::Clear(const eng::Color& color) {
  eng::RenderTexture* rt = Current();
  if (!rt) return;
  rt->colorBuffer().Fill(color);
  AfterRewrite();
}

void PaintableTexture::Reset() {
  if (!Current()) return;
  // startColor_ is read again here, so a colour set since the texture was made takes effect when
  // there is no original picture.
  StartPicture();
  AfterRewrite();
}

void PaintableTexture::AfterDab() {
  // With listeners the dab logged its changes: none means nothing moved.
  if (!listeners_.empty() && changes_.empty()) return;
  // Without listeners there was no log, so the texture counts as changed even if no texel moved.
  texture_->MarkContentChanged();
  if (listeners_.empty()) return;
  // A listener may remove itself (or another) while told.
  const std::vector<TextureListener*> listeners = listeners_;
  // Walks the copy but looks each listener up in the live list, so one removed during the round is
  // not called through a stale pointer. One added during the round waits for the next change.
  for (TextureListener* l : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->OnTexelsChanged(changes_);
}

void PaintableTexture::AfterRewrite() {
  texture_->MarkContentChanged();
  const std::vector<TextureListener*> listeners = listeners_;
  for (TextureListener* l : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->OnTextureRewritten();
}

void PaintableTexture::AddListener(TextureListener* listener) {
  // Null and repeated listeners are ignored, so each hears a change once.
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void PaintableTexture::RemoveListener(TextureListener* listener) { std::erase(listeners_, listener); }

void PaintableTexture::Awake() {
  if (!paintable()) gameObject()->AddComponent<Paintable>();
}

void PaintableTexture::Start() { Current(); }

void PaintableTexture::OnDestroy() {
  // The original goes back only if the material still shows our texture; one that was put there
  // since stays. This must come before the texture is destroyed, or the material would keep
  // pointing at it.
  if (eng::Material* m = material_.get())
    if (m->GetTexture(propertyName_) == texture_.get()) m->SetTexture(propertyName_, original_.get());
  if (texture_) eng::Object::DestroyImmediate(texture_.get());
  texture_.reset();
  listeners_.clear();
}

}  // namespace pkg::texpaint
